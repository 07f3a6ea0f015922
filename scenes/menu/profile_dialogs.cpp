/*
 * Builds the four profile windows and passes their button presses on to gPlayers. In the list,
 * selected_ is the row that the buttons act on. To rename, create or delete, the list hands a
 * closure to the name dialog or the confirmation, which closes itself before running it; the
 * closure ends in Changed, so that the list and the welcome sign keep up. The name dialog sends
 * its text through CheckName and raises the notice when the name is refused.
 */
#include "scenes/menu/profile_dialogs.h"

#include <string>
#include <utility>

#include "engine/text_field.h"
#include "interface/game_common.h"
#include "interface/interface_cursor.h"
#include "interface/options_dialog.h"
#include "scenes/menu/name_check.h"
#include "scenes/menu/ticket_bar.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "tessel/base/drawing_values.h"
#include "tessel/display/builders.h"
#include "tessel/display/edit_box.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::menu {
namespace {

using ui::game_common::ButtonCallback;

constexpr float kDialogLeft = 295, kDialogTop = 160;
constexpr float kPairY = 485;
constexpr const char* kField = "username_field";

std::unique_ptr<engine::DisplayObject> Background(const std::string& name) {
  return tessel::Bitmap(
      {.name = name, .image = std::string(ui::kDialogPicture), .x = kDialogLeft, .y = kDialogTop});
}

// The name dialog opens either from the list or straight from the menu's start ticket, so whether
// the list is up is asked afresh at each opening.
void ShowBackdropBelow(std::string_view window, const ChoosePlayerDialog& chooser) {
  ShowBackdrop(window, chooser.IsEnable());
}

}  // namespace

// The OK dialog.

std::unique_ptr<engine::DisplayObject> OkDialog::Build() {
  return DialogWindow(
      "ok_dialog",
      {Background("ok_dialog_background"), ui::OptionsTitleText("ok_dialog"), ui::OptionsMessage("ok_dialog"),
       DialogButton("ok_button", kCentre, kPairY, "ok", ButtonCallback([this] { Enable(false); }))});
}

void OkDialog::Enable(bool flag, const std::string& title, const std::string& message) {
  tessel::EnableWindow("ok_dialog", flag);
  // A close stops here, so the empty default keys do not overwrite the labels.
  if (!flag) return;
  ui::game_common::SetLabelShadow("ok_dialog", title);
  // The message label is named after the key given to OptionsMessage in Build, with "option_" in
  // front, so the two have to change together.
  ui::game_common::SetLabelShadow("option_ok_dialog", message);
}

// The name dialog.

std::unique_ptr<engine::DisplayObject> EnterNameDialog::Build() {
  return DialogWindow(
      "entername_dialog",
      {ui::game_common::Fade("entername_dialog"),
       // It takes the touches that miss the field and the buttons.
       tessel::GameItem({.name = "entername_dialog_background",
                         .graphics = std::string(ui::kDialogPicture),
                         .x = kDialogLeft,
                         .y = kDialogTop,
                         .command = [] { return true; }}),
       ui::OptionsTitleText("entername"),
       // The card the field is written on; the field comes and goes above it.
       CentredPicture("username_field_card", std::string(kMenuPictures) + "name_field", kCentre, 300),
       DialogButton("enterok", kCentre - kPairOffset, kPairY, "ok", ButtonCallback([this] { Accept(); })),
       DialogButton("entercancel", kCentre + kPairOffset, kPairY, "cancel",
                    ButtonCallback([this] { Enable(false); }))});
}

// The text field exists only while the dialog shows: opening creates it, closing removes it and
// resets field_, which is what shown() reports. Init takes the closing branch before there is a
// field, hence the test there.
void EnterNameDialog::Enable(bool flag, Continuation continuation, std::optional<int> renamed) {
  if (!flag) {
    tessel::EnableWindow("entername_dialog", false);
    if (field_) {
      tessel::RemoveItem(*field_);
      field_.reset();
    }
    // Opening hides the custom cursor, so the close puts it back, but only if the player's options
    // ask for one.
    ui::gCursor.Show(state::gGameGlobals.Get("options").AsTable().Get("custom_cursor").AsBool(false));
    return;
  }
  tessel::EnableWindow("entername_dialog", true);
  ShowBackdropBelow("entername_dialog", chooser_);
  // The field takes the keyboard when it is made; once more on a later frame, after the touch that opened
  // the dialog has ended.
  tessel::NextFrameExec([] { tessel::gSDK::SetEditBoxFocus(kField); });
  // Opening again while the dialog shows keeps the field that is there and only renews its text,
  // the continuation and the row.
  if (!field_) {
    auto field = tessel::EditBox(
        {.name = kField,
         .x = kCentre,
         .y = 300,
         .w = 256,
         .h = 42,
         .listener =
             [this](const engine::TextFieldEvent& event) {
               // Other phases of editing need no handling, since Accept reads the text from the
               // field itself.
               if (event.phase == engine::TextFieldPhase::kSubmitted) Submitted();
             },
         .text = {.font = ui::standardFont, .size = 40, .color = tessel::Color(51, 51, 122)}});
    if (auto* window = dynamic_cast<engine::Group*>(tessel::gSDK::GetObject("entername_dialog"))) {
      window->Insert(std::move(field));
      // Noted only once the window has taken the field over, so that field_ never names a field
      // that was not inserted.
      field_ = kField;
    }
  }
  // The preset is whatever name_ holds, so a caller that wants a particular text calls Set before
  // Enable, as the list does.
  tessel::gSDK::SetEditBoxText(kField, name_);
  tessel::SetInFront(kField, "username_field_card");
  callback_ = std::move(continuation);
  // An opening without a row empties this, so the row of an earlier rename is not passed on when a
  // new profile's name is checked.
  renamed_ = renamed;
  ui::gCursor.Show(false);
}

// Submitting does not accept the name. It keeps the raw text, lets the keyboard go and leaves the
// dialog open; the check waits for the OK button.
void EnterNameDialog::Submitted() {
  if (!field_) return;
  name_ = tessel::gSDK::GetEditBoxText(*field_);
  tessel::EnableWindow("enterok", true);
  engine::SetKeyboardFocus(nullptr);
}

void EnterNameDialog::Accept() {
  const NameCheck check = CheckName(tessel::gSDK::GetEditBoxText(kField), [this](std::string_view name) {
    return state::gPlayers.IsNameInUse(name, renamed_);
  });
  // A refusal returns before callback_ is touched, so the player can correct the text and press OK
  // again with the same continuation waiting.
  if (check.verdict != NameCheck::Verdict::kAccepted) {
    ok_.Enable(true, "", std::string(check.MessageKey()));
    return;
  }
  // From here on the cut and trimmed form counts: " Ann " is kept and handed on as "Ann".
  name_ = check.name;
  // The continuation may open this dialog again: it is taken before the close forgets it.
  const Continuation callback = std::move(callback_);
  Enable(false);
  if (callback) callback(name_);
}

// The confirmation.

std::unique_ptr<engine::DisplayObject> YesNoDialog::Build() {
  return DialogWindow("yesno_dialog",
                      {ui::game_common::Fade("yesno_dialog"), Background("yesno_dialog_background"),
                       ui::OptionsTitleText("deletetitle"), ui::OptionsMessage("deleteconfirm"),
                       DialogButton("yesname_button", kCentre - kPairOffset, kPairY, "yes",
                                    ButtonCallback([this] { Answer(yes_); })),
                       DialogButton("noname_button", kCentre + kPairOffset, kPairY, "no",
                                    ButtonCallback([this] { Answer(no_); }))});
}

void YesNoDialog::Init() {
  tessel::EnableWindow("yesno_dialog", false);
}

void YesNoDialog::Enable(bool flag, std::string title, std::string body, std::function<void()> yes,
                         std::function<void()> no) {
  tessel::EnableWindow("yesno_dialog", flag);
  if (!flag) return;
  ShowBackdropBelow("yesno_dialog", chooser_);
  title_ = std::move(title);
  body_ = std::move(body);
  ui::game_common::SetLabelShadow("option_deleteconfirm", "deleteconfirm");
  // An action left out arrives empty and clears the one from the last opening; Answer then merely
  // closes the window. Delete relies on this for "no".
  yes_ = std::move(yes);
  no_ = std::move(no);
}

void YesNoDialog::Answer(const std::function<void()>& action) {
  // The parameter refers to yes_ or no_ itself. Running a copy lets the action open this dialog
  // again, which replaces those members, without destroying the closure that is still running.
  const std::function<void()> chosen = action;
  Enable(false);
  if (chosen) chosen();
}

// The list of profiles.

std::unique_ptr<engine::DisplayObject> ChoosePlayerDialog::Build() {
  std::vector<std::unique_ptr<engine::DisplayObject>> children;
  children.push_back(ui::game_common::Fade(window()));
  children.push_back(Background("chooseplayer_dialog_background"));
  children.push_back(ui::OptionsTitleText("selectaplayer"));
  // Rows stand 32 apart: row 0 at 295, row 4 at 423, which leaves room above the buttons at 464.
  // Each button captures its row by value and so keeps its own index.
  for (int row = 0; row < state::kMaxProfiles; ++row) {
    const std::string n = std::to_string(row);
    children.push_back(
        tessel::Window({.name = "button" + n,
                        .x = 515,
                        .y = 295.f + 32.f * static_cast<float>(row),
                        .children = {tessel::Button({.name = "player_button_" + n,
                                                     .type = tessel::kRadio,
                                                     .graphics = ui::OptionToggleGraphics,
                                                     .command = Command([this, row] { Select(row); })}),
                                     tessel::Text({.name = "player_name_" + n,
                                                   .font = ui::StandardButtonFont,
                                                   .x = 0,
                                                   .y = 0,
                                                   .w = 256,
                                                   .h = 32,
                                                   .flags = tessel::kHAlignLeft + tessel::kVAlignCenter})}}));
  }
  children.push_back(
      DialogButton("editname", kCentre - kPairOffset, 464, "editname", Command([this] { EditName(); })));
  children.push_back(
      DialogButton("chooseok", kCentre - kPairOffset, 500, "ok", Command([this] { Choose(); })));
  children.push_back(
      DialogButton("newplayer", kCentre + kPairOffset, 464, "newplayer", Command([this] { NewPlayer(); })));
  children.push_back(
      DialogButton("delete", kCentre + kPairOffset, 500, "deleteplayer", Command([this] { Delete(); })));
  return DialogWindow(window(), std::move(children));
}

// The menu calls LoadPlayers before this, so the second step has the stored profiles to show in
// place of the emptied list.
void ChoosePlayerDialog::Init() {
  FadingDialog::Init();
  state::Players::UpdatePlayerChoices(-1, 0, {});
  state::gPlayers.SetPlayerChoices();
}

void ChoosePlayerDialog::Show(bool flag) {
  FadingDialog::Show(flag);
  // Recorded here because the name dialog and the confirmation ask IsEnable when they set up their
  // backdrops.
  opened_ = flag;
}

void ChoosePlayerDialog::OnOpen() {
  // GetCurrent counts from one and rows from zero: player 3 is row 2, and 0 gives -1, no row. A
  // negative value leaves the selection as it was.
  if (state::gPlayers.GetCurrent() >= 0) selected_ = state::gPlayers.GetCurrent() - 1;
  state::gPlayers.SetPlayerChoices();
}

// A press makes the row the current user at once; ApplyCurrentPlayer and StorePlayers are left to
// Choose.
void ChoosePlayerDialog::Select(int row) {
  selected_ = row;
  state::gPlayers.SetCurrentUser(row);
  state::gPlayers.SetPlayerChoices();
}

void ChoosePlayerDialog::EditName() {
  const std::vector<std::string> names = state::gPlayers.Names();
  // With no row selected (-1), or one past the end, the field opens empty. The test against zero
  // comes first because -1 cast to size_t would be a huge index.
  links_.enterName.Set(selected_ >= 0 && selected_ < static_cast<int>(names.size())
                           ? names[static_cast<std::size_t>(selected_)]
                           : std::string());
  links_.enterName.Enable(
      true,
      [this](const std::string& name) {
        state::gPlayers.SetCurrentUser(selected_);
        state::gPlayers.Rename(selected_, name);
        Changed();
      },
      selected_);
}

void ChoosePlayerDialog::Choose() {
  // The user is set before setWelcomeName, which in the menu reads the current user's name and
  // calls LoadGame.
  state::gPlayers.SetCurrentUser(selected_);
  state::gPlayers.ApplyCurrentPlayer();
  links_.setWelcomeName();
  Enable(false);
  state::gPlayers.SetPlayerSettings();
  state::gPlayers.StorePlayers();
}

void ChoosePlayerDialog::NewPlayer() {
  const auto create = [this](const std::string& name) {
    state::gPlayers.CreateNew(name);
    // The new profile is taken to be the last row: with three profiles after the creation, row 2.
    selected_ = state::gPlayers.GetNumUsers() - 1;
    Changed();
  };
  if (!HasKeyboard()) {
    // Without a keyboard the profile gets a number for a name: with two profiles present, the new
    // one is called "3".
    create(std::to_string(state::gPlayers.GetNumUsers() + 1));
    return;
  }
  // Clears the name left from an earlier edit, which would otherwise be preset.
  links_.enterName.Set("");
  links_.enterName.Enable(true, create);
}

void ChoosePlayerDialog::Delete() {
  links_.yesNo.Enable(true, "", "", [this] {
    state::gPlayers.DeleteUser(selected_);
    // Read after the deletion, when gPlayers has settled who is current; as in OnOpen, one is
    // taken off to get the row.
    selected_ = state::gPlayers.GetCurrent() - 1;
    Changed();
  });
}

// Once the last profile is gone, the menu's setWelcomeName hides the greeting and blanks the name.
void ChoosePlayerDialog::Changed() {
  state::gPlayers.SetPlayerChoices();
  links_.setWelcomeName();
}

}  // namespace scenes::menu
