/*
 * Offers the two play modes and turns a press into a stored choice. Enable keeps the caller's
 * continuation; Pick writes the mode into gGameState and then runs it.
 */
#include "scenes/menu/mode_dialog.h"

#include <utility>

#include "interface/game_common.h"
#include "interface/options_dialog.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"

namespace scenes::menu {

std::unique_ptr<engine::DisplayObject> ModeDialog::Build() {
  using ui::game_common::HelpText;
  return DialogWindow(
      window(), {ui::game_common::Fade(window()),
                 tessel::Bitmap({.name = "gamemode_dialog_background",
                                 .image = std::string(ui::kDialogPicture),
                                 .x = 295,
                                 .y = 160}),
                 ui::OptionsTitleText("playing_mode"), HelpText("regular_mode_desc", 282),
                 HelpText("expert_mode_desc", 392),
                 DialogButton("regular_button", kCentre, 360, "regular",
                              Command([this] { Pick(static_cast<int>(state::GameMode::REGULAR)); })),
                 DialogButton("expert_button", kCentre, 470, "expert",
                              Command([this] { Pick(static_cast<int>(state::GameMode::EXPERT)); })),
                 DialogButton("close_button", kCentre, 520, "close", Command([this] { Enable(false); }))});
}

void ModeDialog::Enable(bool flag, std::function<void()> continuation) {
  // The continuation is replaced only when the base class's Enable returns true for an opening. A
  // close, or an opening it turns down, leaves the earlier one in place.
  if (FadingDialog::Enable(flag) && flag) callback_ = std::move(continuation);
}

void ModeDialog::Pick(int mode) {
  state::gGameState.Set("GameMode", mode);
  // The mode has to be stored first: the menu's continuation reads GameMode again and goes on only
  // if it is no longer UNDEFINED.
  if (callback_) callback_();
}

}  // namespace scenes::menu
