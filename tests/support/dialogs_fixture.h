#pragma once

// Tests of the options dialog and the developer console: the interface fixture with the dialogs' pictures,
// the root window in start-up order (the options dialog above the scenes, the console on top) with the
// cover already lifted, and the settings, profiles and game data at their start-of-run state.

#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "interface/console_dialog.h"
#include "interface/language_chooser.h"
#include "interface/options_dialog.h"
#include "interface/scene_frame.h"
#include "state/game_players.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/slider.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace ui::testing {

class DialogsTest : public UiTest {
 protected:
  DialogsTest() {
    ResetState();
    WritePicture("interface/ingame/optionsdialog", 434, 420);
    WritePicture("interface/slider/sliderrail", kRailWidth, 16);
    WritePicture("interface/slider/sliderknob", kKnobWidth, 16);
    WritePicture("interface/slider/sliderknobover", kKnobWidth, 16);
    for (std::string_view kind : {"up", "down", "over"}) {
      WritePicture("interface/buttons/button" + std::string(kind), 100, 40);
      WritePicture("interface/buttons/longbutton" + std::string(kind), 200, 40);
    }
    for (std::string_view kind : {"down", "up", "over", "overon"}) {
      WritePicture("interface/buttons/choose_" + std::string(kind), 150, 30);
    }
    WritePicture("interface/console/dialog", 420, 300);
    WritePicture("interface/console/textfield", 100, 20);
  }
  ~DialogsTest() override {
    RemoveRootWindow();
    ResetState();
  }

  // The root window as start-up builds it, then the scene given once its intro has lifted the cover.
  void StartUp(std::string_view scene = "hall", bool desktop = true) {
    BuildRootWindow(desktop);
    engine::Group& root = *tessel::TGameWindow.object();
    root.Insert(gOptions.Dialog(), *root.IndexOf(tessel::gSDK::GetObject("windows_container")) + 1);
    if (auto console = gConsole.Dialog()) root.Insert(std::move(console));
    gConsole.Enable(false);
    EnterScene(scene);
  }

  // What the scene switch does around the dialogs: the tweens go, the interface starts, the intro runs.
  static void EnterScene(std::string_view scene) {
    tessel::gTransition.release();
    tessel::PauseGame(false);
    state::gNextScene.clear();
    tessel::gSceneName = scene;
    gOptions.Init();
    IntroScene();
    RunSeconds(3);
  }

  // Presses the thumb's place, drags it to the share of the slider's travel, and lets go there. Between
  // the move and the release, whileHeld runs.
  template <class WhileHeld>
  static void Drag(std::string_view slider, double share, WhileHeld whileHeld) {
    const engine::Point centre = tessel::gSDK::GetObject(slider)->LocalToContent({0, 0});
    const float travel = kRailWidth - kKnobWidth;
    const engine::Point to{centre.x - travel / 2 + travel * static_cast<float>(share), centre.y};
    for (const auto& [phase, point] :
         {std::pair{engine::TouchPhase::kBegan, centre}, std::pair{engine::TouchPhase::kMoved, to}}) {
      engine::DispatchTouch({.phase = phase, .id = 0, .point = point, .start = centre});
    }
    whileHeld();
    engine::DispatchTouch({.phase = engine::TouchPhase::kEnded, .id = 0, .point = to, .start = centre});
    engine::FlushRemovals();
  }
  static void Drag(std::string_view slider, double share) {
    Drag(slider, share, [] {});
  }

  // Taps the centre of a registered item.
  static void TapItem(std::string_view name) {
    const engine::Bounds bounds = tessel::gSDK::GetObject(name)->ContentBounds();
    Tap((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
  }

  // Visible, as are its groups; at any alpha.
  static bool Shown(std::string_view name) {
    const engine::DisplayObject* object = tessel::gSDK::GetObject(name);
    if (!object) return false;
    for (; object; object = object->parent()) {
      if (!object->visible) return false;
    }
    return true;
  }
  static double SliderValue(std::string_view name) {
    return tessel::FieldsAs<tessel::SliderFields>(*tessel::gSDK::GetObject(name))->value;
  }
  static tessel::Table& Options() { return state::gGameGlobals["options"].MakeTable(); }

  static constexpr int kRailWidth = 216, kKnobWidth = 16;

 private:
  static void ResetState() {
    gOptions = ui::Options{};
    gConsole = ui::Console{};
    state::gGameGlobals = state::DefaultGameGlobals();
    state::gGameState = state::GameState{};
    state::gPlayers = state::Players{};
    tessel::dDebug = true;
    tessel::gContentArea = {};
  }
};

}  // namespace ui::testing
