/*
 * Builds and runs the dialog in which the player picks a language. Build makes one radio button
 * for each name in the string table, Init then marks the language in force, and Open shows or
 * hides the result. A press on a button only moves the mark held in chooser; the language itself
 * changes in Confirm, behind the ok button. Build has to come before Init, which works on the
 * finished buttons.
 */
#include "interface/language_chooser.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "interface/game_common.h"
#include "interface/options_dialog.h"
#include "interface/scene_frame.h"
#include "state/game_settings.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"

namespace ui::language_chooser {
namespace {

constexpr std::string_view kChooser = "chooselanguage_dialog";
constexpr std::string_view kBackdrop = "fade_chooselanguage_dialog";

// Six languages fill the left column from the top; the rest go down the right one.
constexpr int kLeftColumnRows = 6;
constexpr float kRowStep = 36;

struct Chooser {
  bool opened = false;
  std::vector<std::string> names;  // one per language column, in column order
  // A column counted from 1, unlike the index into names; -1 from Build until Init selects one.
  int currentSelected = -1;
};
Chooser chooser;

std::string ButtonName(int column) {
  return fmt::format("language{}", column);
}

int LanguageCount() {
  return static_cast<int>(chooser.names.size());
}

// All buttons are released before the selected one is pressed, so at most one is down. A selection
// outside 1 to LanguageCount() leaves none down.
void RefreshToggles() {
  for (int column = 1; column <= LanguageCount(); ++column)
    tessel::SetButtonToggleState(ButtonName(column), false);
  if (chooser.currentSelected > 0 && chooser.currentSelected <= LanguageCount()) {
    tessel::SetButtonToggleState(ButtonName(chooser.currentSelected), true);
  }
}

void Select(int column) {
  chooser.currentSelected = column;
  RefreshToggles();
}

std::unique_ptr<engine::DisplayObject> LanguageButton(int column) {
  // Column 6 ends the left side at y = 250 + 36 * 6 = 466; column 7 starts the right side at x =
  // 594 and y = 286, level with column 1.
  const bool left = column <= kLeftColumnRows;
  return tessel::Button({.name = ButtonName(column),
                         .type = tessel::kRadio,
                         .graphics = {"interface/buttons/choose_down", "interface/buttons/choose_up",
                                      "interface/buttons/choose_over", "interface/buttons/choose_overon"},
                         .label = "#" + chooser.names[static_cast<std::size_t>(column - 1)],
                         .font = StandardButtonFont,
                         .command = game_common::ButtonCallback([column] { Select(column); }),
                         .x = left ? 430.f : 594.f,
                         .y = 250 + kRowStep * static_cast<float>(left ? column : column - kLeftColumnRows)});
}

// The language takes effect at once and for good; the scene comes again so that its own texts follow.
void Confirm() {
  Open(false);
  // Choosing the same language only closes the dialog, without saving or restarting the scene.
  if (chooser.currentSelected == tessel::gSDK::CurrentLanguage) return;
  // The new language is set before the relabelling and the scene change, so both come after it is
  // in force.
  tessel::gSDK::CurrentLanguage = chooser.currentSelected;
  state::gGameGlobals.Set("CurrentLocale", chooser.currentSelected);
  state::SaveGlobals();
  RelabelOptionsDialog();
  gOptions.Enable(false);
  GoToScene(tessel::gSceneName);
}

}  // namespace

std::unique_ptr<engine::DisplayObject> Build() {
  // Clears what an earlier build left. The names must be read before the buttons are made, as both
  // their number and their labels come from them; without the row the dialog has no buttons.
  chooser = {};
  const auto row = tessel::gSDK::StringTable.find("languagename");
  if (row != tessel::gSDK::StringTable.end()) chooser.names = row->second;

  std::vector<std::unique_ptr<engine::DisplayObject>> buttons;
  for (int column = 1; column <= LanguageCount(); ++column) buttons.push_back(LanguageButton(column));
  return tessel::Window(
      {.name = std::string(kChooser),
       .visible = false,
       .children = {DialogBackdrop(std::string(kChooser)),
                    tessel::GameItem({.name = "chooselanguage_dialog_background",
                                      .graphics = std::string(kDialogPicture),
                                      .x = 295,
                                      .y = 160,
                                      .command = [] { return true; }}),
                    OptionsTitleText("languagetitle", 295, 225),
                    tessel::Window({.name = "language_buttons", .children = std::move(buttons)}),
                    game_common::InterfaceButton("languageok", 512, 520, "ok", Confirm)}});
}

void Init() {
  tessel::EnableWindow(kChooser, false);
  chooser.opened = false;
  tessel::SetAlpha(kBackdrop, kDialogBackdropAlpha);
  Select(tessel::gSDK::CurrentLanguage);
}

// Leaves the selection as it is; Init is what returns it to the language in force.
void Open(bool flag) {
  tessel::EnableWindow(kChooser, flag);
  chooser.opened = flag;
  // A fade still running would overwrite the alpha set below. With the options dialog enabled the
  // chooser's own backdrop stays fully transparent, adding no darkening of its own.
  tessel::gEffects::CancelTransition(kBackdrop);
  if (gOptions.IsEnable()) {
    tessel::SetAlpha(kBackdrop, 0);
  } else {
    tessel::gEffects::Fade(kBackdrop, kDialogFadeSeconds, 0.f, kDialogBackdropAlpha);
  }
}

bool IsOpen() {
  return chooser.opened;
}

// The marked column, which can differ from the language in force until the choice is confirmed.
int Selected() {
  return chooser.currentSelected;
}

}  // namespace ui::language_chooser
