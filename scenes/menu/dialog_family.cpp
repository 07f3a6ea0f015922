/*
 * Implements the open and close cycle of the menu's fading dialogs, and the small builders they
 * share. Enable starts a fade, Show ends it by clearing animating_, and Command consults that flag
 * before letting a button act.
 */
#include "scenes/menu/dialog_family.h"

#include <utility>

#include "interface/game_common.h"
#include "interface/options_dialog.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"

namespace scenes::menu {

void FadingDialog::Init() {
  Show(false);
  tessel::SetAlpha("fade_" + window_, ui::kDialogBackdropAlpha);
}

void FadingDialog::Show(bool flag) {
  tessel::EnableWindow(window_, flag);
  // This is the only place that clears animating_, so an override of Show has to call this one, or
  // Enable would refuse every later call.
  animating_ = false;
  tessel::TGameWindow.multitouchEnable(!flag);
}

bool FadingDialog::Enable(bool flag) {
  if (animating_) return false;
  animating_ = true;
  if (flag) {
    // Show(true) clears the flag just set, so the dialog takes input while it fades in. On
    // closing, the flag stays set until the fade's callback runs Show(false).
    Show(true);
    tessel::gEffects::Fade(window_, ui::kDialogFadeSeconds, 0.f, 1.f);
    OnOpen();
  } else {
    tessel::gEffects::Fade(window_, ui::kDialogFadeSeconds, 1.f, 0.f, 0, [this] { Show(false); });
  }
  return true;
}

tessel::ButtonTouch FadingDialog::Command(std::function<void()> action) {
  // The returned handler holds this, so the dialog has to outlive its buttons.
  tessel::ButtonTouch click = ui::game_common::ButtonCallback(std::move(action));
  // A touch on a closing dialog is taken, so that it reaches nothing beneath it either.
  return [this, click = std::move(click)](const engine::TouchEvent& touch) {
    return animating_ || click(touch);
  };
}

bool HasKeyboard() {
  const tessel::Value& keyboard = ui::game_common::platform().Get("keyboard");
  return !(keyboard.IsBoolean() && !keyboard.AsBool());
}

void ShowBackdrop(std::string_view window, bool alreadyDimmed) {
  const std::string backdrop = "fade_" + std::string(window);
  // An earlier fade still running would go on changing the alpha set below.
  tessel::gEffects::CancelTransition(backdrop);
  if (alreadyDimmed) {
    tessel::SetAlpha(backdrop, 0);
  } else {
    tessel::gEffects::Fade(backdrop, ui::kDialogFadeSeconds, 0.f, ui::kDialogBackdropAlpha);
  }
}

std::unique_ptr<engine::DisplayObject> DialogButton(const std::string& name, float x, float y,
                                                    const std::string& label, tessel::ButtonTouch command,
                                                    bool longButton) {
  return tessel::Button({.name = name,
                         .graphics = longButton ? ui::LongButtonGraphics : ui::StandardButtonGraphics,
                         .label = label,
                         .font = ui::StandardButtonFont,
                         .command = std::move(command),
                         .x = x,
                         .y = y});
}

std::unique_ptr<engine::DisplayObject> CentredPicture(const std::string& name, const std::string& image,
                                                      float x, float y, float scale) {
  auto picture = tessel::Bitmap({.name = name, .image = image, .scale = scale});
  // A picture is placed by its centre.
  if (picture) {
    // Bitmap may give null; it is passed on, and callers that use the picture check for it.
    picture->x = x;
    picture->y = y;
  }
  return picture;
}

std::unique_ptr<engine::DisplayObject> DialogWindow(const std::string& name, tessel::ChildList children) {
  return tessel::Window(
      {.name = name, .x = 0, .y = 0, .visible = false, .w = 1024, .h = 768, .children = std::move(children)});
}

}  // namespace scenes::menu
