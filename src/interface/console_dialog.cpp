/*
 * Builds the console's dialog and carries out its controls. The dialog is made hidden, and
 * Console::Enable then shows or hides it, refreshing the buttons and the slider from the game's
 * state. Searches, hints, recharge times and scene reloads are reached through the hooks, while
 * zoom and game mode are changed here directly. Zoom and Enable convert between slider value and
 * scene zoom in opposite directions, so a change to one formula needs the same change in the
 * other.
 */
#include "interface/console_dialog.h"

#include <string_view>
#include <utility>
#include <vector>

#include "interface/game_common.h"
#include "interface/options_dialog.h"
#include "state/game_state.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/slider.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

constexpr std::string_view kConsole = "console_dialog";
constexpr std::string_view kZoomSlider = "zoomslider";
// The scene zooms about the design space's centre.
constexpr float kZoomPivotX = 512, kZoomPivotY = 384;

// The command returns true whatever the action does, even for an empty one such as that of the
// execute button.
std::unique_ptr<engine::DisplayObject> ConsoleButton(const std::string& name, const std::string& label,
                                                     float x, float y, std::function<void()> action) {
  return tessel::Button({.name = name,
                         .graphics = StandardButtonGraphics,
                         .label = label,
                         .font = StandardButtonFont,
                         .command =
                             [action = std::move(action)](const engine::TouchEvent&) {
                               tessel::Callback(action);
                               return true;
                             },
                         .x = x,
                         .y = y});
}

// How far the slider's travel zooms beyond 1.
double ZoomReach() {
  // The slider runs from 0 to 1, so the greatest zoom is 2, or about 2.067 when the content scale
  // is above 1.
  return tessel::gContentArea.scaleY > 1 ? kConsoleZoomFactorLowResolution : 1;
}

bool Zoom(const tessel::SliderEvent& event) {
  // With no scene there is nothing to zoom, but the event still counts as handled.
  if (!tessel::TGameWindow.gamescene()) return true;
  // At reach 1 a value of 0.5 gives zoom 1.5, and value 0 gives the unzoomed scene. Both axes take
  // the same factor, so the picture keeps its proportions.
  const auto zoom = static_cast<float>(event.value * ZoomReach() + 1);
  tessel::TGameWindow.SetZoom(zoom, zoom, kZoomPivotX, kZoomPivotY);
  tessel::TGameWindow.SetGameScenePosition();
  return true;
}

// Passes the current scene's own name, so the switch leads back to the same scene.
void ReloadScene() {
  tessel::Callback(gConsole.hooks.reloadScene, tessel::gSceneName);
}

// The mode buttons share one place and carry the name of the mode in force, not the one they lead
// to: pressing "gm_expert" sets REGULAR, hides that button and shows "gm_regular". The mode is
// stored before the recharge hook and the reload run, so that both meet the new one.
void SwitchMode(state::GameMode mode, std::string_view hide, std::string_view show) {
  tessel::EnableWindow(hide, false);
  tessel::EnableWindow(show, true);
  state::gGameState.Set("GameMode", mode);
  tessel::Callback(gConsole.hooks.setRechargeTimes);
  ReloadScene();
}

}  // namespace

std::unique_ptr<engine::DisplayObject> Console::Dialog() {
  if (!tessel::dDebug) return nullptr;
  // The mode is asked once, while building, so the button keeps this name and label. Its action is
  // looked up at the press instead.
  const bool skipMode = tessel::Callback(hooks.hintInSkipMode);
  const std::string hint = skipMode ? "skip_minigame" : "hint";
  return tessel::Window(
      {.name = std::string(kConsole),
       .x = 0,
       .y = 0,
       .visible = false,
       .children = {
           tessel::Bitmap({.name = "console_dialog_background",
                           .image = "interface/console/dialog",
                           .x = 305,
                           .y = 230}),
           tessel::Slider({.name = std::string(kZoomSlider),
                           .track = std::string(kSliderRail),
                           .thumbDefault = std::string(kSliderKnob),
                           .thumbOver = std::string(kSliderKnobOver),
                           .minValue = 0,
                           .maxValue = 1,
                           .value = 0,
                           .onEvent = Zoom,
                           .x = 560,
                           .y = 380}),
           tessel::Bitmap({.name = "console_textfield",
                           .image = "interface/console/textfield",
                           .x = 412,
                           .y = 260,
                           .scale = 1.9f}),
           // The console reads no commands: its execute button only takes the press.
           ConsoleButton("execute", "execute", 512, 340, {}),
           ConsoleButton("skip_ispy", "skip_ispy", 382, 440,
                         [this] {
                           // The console closes first, which also turns multitouch back on before
                           // the hook acts. The hook is read through `this` at the press, so it
                           // may be set after the dialog is built, but the Console must outlive
                           // the dialog.
                           Enable(false);
                           tessel::Callback(hooks.skipSearch);
                         }),
           tessel::Window({.name = "console_skip_button",
                           .children = {ConsoleButton(hint, hint, 512, 440,
                                                      [this] {
                                                        Enable(false);
                                                        tessel::Callback(hooks.hintAction);
                                                      })}}),
           tessel::Window(
               {.name = "console_gm_buttons",
                .children =
                    {ConsoleButton("gm_expert", "expert", 642, 440,
                                   [] { SwitchMode(state::GameMode::REGULAR, "gm_expert", "gm_regular"); }),
                     ConsoleButton("gm_regular", "regular", 642, 440,
                                   [] { SwitchMode(state::GameMode::EXPERT, "gm_regular", "gm_expert"); })}}),
           ConsoleButton("console_resume", "resume", 412, 490, [this] { Enable(false); }),
           ConsoleButton("restartlevel", "restartlevel", 612, 490, ReloadScene),
       }});
}

void Console::Enable(bool flag) {
  // The dialog may not have been built, so its existence is checked before any of its items is
  // touched.
  if (!tessel::dDebug || !tessel::IsItemExists(kConsole)) return;
  tessel::EnableWindow(kConsole, flag);
  // This only hides: in expert mode "gm_expert" must stand alone. SwitchMode is what brings
  // "gm_regular" back.
  if (state::gGameState.IsExpert()) tessel::EnableWindow("gm_regular", false);
  // Asked again at each call, since a search may have started or ended since the last one.
  tessel::EnableWindow("skip_ispy", tessel::Callback(hooks.searchRunning));
  tessel::TGameWindow.multitouchEnable(!flag);
  // The thumb stands where it would zoom to the scene's zoom, so that a press without a move keeps it.
  if (tessel::TGameWindow.gamescene()) {
    // The inverse of Zoom: at reach 1 a scene zoom of 1.5 puts the thumb at 0.5. Both must use the
    // same ZoomReach.
    tessel::SetSliderValue(kZoomSlider, (tessel::TGameWindow.GetZoom().x - 1) / ZoomReach());
  }
}

}  // namespace ui
