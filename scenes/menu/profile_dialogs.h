#pragma once

// The four dialogs of the profiles: the list of at most five players, the name field, the confirmation of
// a deletion and the notice of a refused name. The profiles and "players.xml" belong to gPlayers; these
// only call its operations.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display_object.h"
#include "scenes/menu/dialog_family.h"

namespace scenes::menu {

class ChoosePlayerDialog;

// Shown over the name dialog, without a backdrop of its own.
class OkDialog {
 public:
  std::unique_ptr<engine::DisplayObject> Build();
  void Init() { Enable(false); }
  // A title key ("" for none) and a message key.
  void Enable(bool flag, const std::string& title = "", const std::string& message = "");
};

// The name field. The current name is preset into the field and handed to the continuation; a name that
// fails the check brings the OK dialog up and leaves the field as it is.
class EnterNameDialog {
 public:
  using Continuation = std::function<void(const std::string& name)>;

  EnterNameDialog(const ChoosePlayerDialog& chooser, OkDialog& ok) : chooser_(chooser), ok_(ok) {}
  std::unique_ptr<engine::DisplayObject> Build();
  void Init() { Enable(false); }
  // `renamed`: the row of the profile whose name is being changed, which may keep its own name.
  void Enable(bool flag, Continuation continuation = {}, std::optional<int> renamed = {});
  void Set(std::string name) { name_ = std::move(name); }
  const std::string& Get() const { return name_; }
  bool shown() const { return field_.has_value(); }

 private:
  void Submitted();
  void Accept();

  const ChoosePlayerDialog& chooser_;
  OkDialog& ok_;
  std::string name_;
  std::optional<std::string> field_;  // the text field's name while the dialog shows
  Continuation callback_;
  std::optional<int> renamed_;
};

// The confirmation of a deletion; its texts are always those of deleting a profile.
class YesNoDialog {
 public:
  explicit YesNoDialog(const ChoosePlayerDialog& chooser) : chooser_(chooser) {}
  std::unique_ptr<engine::DisplayObject> Build();
  void Init();
  void Enable(bool flag, std::string title = "", std::string body = "", std::function<void()> yes = {},
              std::function<void()> no = {});

 private:
  void Answer(const std::function<void()>& action);

  const ChoosePlayerDialog& chooser_;
  std::string title_, body_;
  std::function<void()> yes_, no_;
};

// The list of profiles. It closes only through its OK button, which needs a profile.
class ChoosePlayerDialog final : public FadingDialog {
 public:
  struct Links {
    EnterNameDialog& enterName;
    YesNoDialog& yesNo;
    std::function<void()> setWelcomeName;
  };

  explicit ChoosePlayerDialog(Links links) : FadingDialog("chooseplayer_dialog"), links_(std::move(links)) {}
  std::unique_ptr<engine::DisplayObject> Build();
  void Init();
  void Show(bool flag) override;
  bool IsEnable() const { return opened_; }
  int selected() const { return selected_; }

 private:
  void OnOpen() override;
  void Select(int row);
  void EditName();
  void Choose();
  void NewPlayer();
  void Delete();
  void Changed();  // the list and the welcome follow the profiles

  Links links_;
  bool opened_ = false;
  int selected_ = -1;
};

}  // namespace scenes::menu
