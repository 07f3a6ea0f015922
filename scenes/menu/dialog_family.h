#pragma once

// What the menu's dialogs share. Each is a window in the menu's foreground over a black backdrop
// "fade_" + window that takes every touch, so nothing beneath a shown dialog can be used (the OK dialog
// alone has none: it lies over the name dialog, whose backdrop covers the rest). Fading dialogs come and go
// over 0.75 s and stand still while they fade out: a close under way is not undone by a second Enable, and
// none of their buttons acts until the window has gone, since what it would change is already being left.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"

namespace scenes::menu {

// Two buttons side by side stand this far left and right of the centre line.
inline constexpr float kPairOffset = 65;
inline constexpr float kCentre = 512;

class FadingDialog {
 public:
  explicit FadingDialog(std::string window) : window_(std::move(window)) {}
  virtual ~FadingDialog() = default;

  // Hidden, its backdrop at the dialogs' dimming.
  void Init();
  // Visible or hidden at once; pinch zoom is off while it shows.
  virtual void Show(bool flag);
  // Fades in (then the dialog's own opening work) or out; nothing while a close fades. True when it acted.
  bool Enable(bool flag);
  // Fading out: the dialog takes no input.
  bool animating() const { return animating_; }
  const std::string& window() const { return window_; }

  // A button command that runs the action unless the dialog is fading out.
  tessel::ButtonTouch Command(std::function<void()> action);

 protected:
  virtual void OnOpen() {}

 private:
  std::string window_;
  bool animating_ = false;
};

// False only where the platform configuration says `keyboard` is false: such builds name new profiles by
// number.
bool HasKeyboard();

// The backdrop of a dialog that shows at once: dark already when the choose-player dialog dims the menu,
// else fading in.
void ShowBackdrop(std::string_view window, bool alreadyDimmed);

// A button of the kit's standard images named `name`, centred at (x, y), with the label key; its
// command plays the click and runs the action.
std::unique_ptr<engine::DisplayObject> DialogButton(const std::string& name, float x, float y,
                                                    const std::string& label, tessel::ButtonTouch command,
                                                    bool longButton = false);

// A picture without input whose centre, at the given scale, lies at (x, y).
std::unique_ptr<engine::DisplayObject> CentredPicture(const std::string& name, const std::string& image,
                                                      float x, float y, float scale = 1);

// The dialogs' window: full design size, hidden until opened.
std::unique_ptr<engine::DisplayObject> DialogWindow(const std::string& name, tessel::ChildList children);

}  // namespace scenes::menu
