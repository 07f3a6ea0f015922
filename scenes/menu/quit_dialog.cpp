/*
 * Asks whether to leave and runs the action the opener supplied for the answer. Enable stores both
 * actions and turns multitouch off while the question stands; Answer closes the window, which
 * turns it on again, and then runs the chosen one.
 */
#include "scenes/menu/quit_dialog.h"

#include <string>
#include <utility>

#include "interface/game_common.h"
#include "interface/options_dialog.h"
#include "scenes/menu/dialog_family.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::menu {
namespace {

constexpr const char* kWindow = "quityesno_dialog";

}  // namespace

std::unique_ptr<engine::DisplayObject> QuitDialog::Build() {
  using ui::game_common::ButtonCallback;
  return DialogWindow(kWindow, {ui::game_common::Fade(kWindow),
                                tessel::Bitmap({.name = "quityesno_dialog_background",
                                                .image = std::string(ui::kDialogPicture),
                                                .x = 295,
                                                .y = 160}),
                                ui::OptionsTitleText("quittitle"), ui::OptionsMessage("quitconfirm"),
                                DialogButton("quityesname_button", kCentre - kPairOffset, 485, "yes",
                                             ButtonCallback([this] { Answer(yes_); })),
                                DialogButton("quitnoname_button", kCentre + kPairOffset, 485, "no",
                                             ButtonCallback([this] { Answer(no_); }))});
}

void QuitDialog::Init() {
  if (tessel::IsItemExists(kWindow)) tessel::EnableWindow(kWindow, false);
}

void QuitDialog::Enable(bool flag, std::function<void()> yes, std::function<void()> no) {
  // Returning here also leaves multitouch and the stored actions untouched.
  if (!tessel::IsItemExists(kWindow)) return;
  tessel::EnableWindow(kWindow, flag);
  tessel::TGameWindow.multitouchEnable(!flag);
  // The actions survive a close; the next opening replaces both, with empty ones where none are
  // given.
  if (!flag) return;
  ShowBackdrop(kWindow, false);
  ui::game_common::SetLabelShadow("option_quitconfirm", "quitconfirm");
  yes_ = std::move(yes);
  no_ = std::move(no);
}

void QuitDialog::Answer(const std::function<void()>& action) {
  // A copy, because the parameter refers to yes_ or no_, which the action would overwrite if it
  // opened this dialog again.
  const std::function<void()> chosen = action;
  // Closing comes first, so the action already runs with multitouch restored.
  Enable(false);
  if (chosen) chosen();
}

}  // namespace scenes::menu
