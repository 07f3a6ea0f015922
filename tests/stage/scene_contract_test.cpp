#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mixer.h"
#include "interface/input_locks.h"
#include "interface/scene_frame.h"
#include "stage/scene.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "state/game_achievements.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> events;

struct HallOptions {
  bool inner = false;
  bool overlay = false;
};

// The fixture scene: its items through the layout loader with its close-up hidden, a task list that waits
// for a click and then completes the scene, and handlers that note what reaches them.
class Hall final : public Scene {
 public:
  explicit Hall(HallOptions options) : Scene({.name = "hall"}) {
    GameScene(*this, options.inner ? tessel::Window({.name = "hall_inner"}) : nullptr,
              options.overlay ? tessel::Window({.name = "hall_overlay"}) : nullptr);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    BeginSceneItems();
    AddSceneItems(tessel::gScriptPath + "layout.xml");
    AddSceneGroup(tessel::gScriptPath, "box", box_);
    return EndSceneItems();
  }

  void InitScene() override {
    tessel::EnableItems(box_, false);
    gSceneTasker.Init();
    gSceneTasker.AddTasks(
        {{.name = "click_to_continue",
          .isDone = [] { return gSceneTasker.clicked; },
          .onClick =
              [](std::string_view) {
                gSceneTasker.clicked = true;
                return false;
              }},
         {.name = "callback", .onStart = [this] { OnSceneDone(); }, .isDone = [] { return true; }}});
    gSceneTasker.Setup();
    PlaySceneMusic("hall");
  }

  void ProcessScene() override { gSceneTasker.Process(); }

  bool OnMouseClick(std::string_view item) override {
    events.push_back("click " + std::string(item));
    return gSceneTasker.ProcessClick(item);
  }
  void OnMouseUp(std::string_view item) override { events.push_back("up " + std::string(item)); }
  bool OnMouseEnter(std::string_view item) override {
    events.push_back("enter " + std::string(item));
    return true;
  }
  void OnSceneDone() override { SceneComplete("hall"); }

 private:
  std::vector<std::string> box_;
};

// The scene that follows the hall.
class Successor final : public Scene {
 public:
  Successor() : Scene({.name = "fortune_teller_ab", .abandoned = true}) { GameScene(*this); }
  std::unique_ptr<engine::DisplayObject> Create() override {
    return tessel::Window({.name = "teller_items"});
  }
};

class SceneContractTest : public testing::StageTest {
 protected:
  SceneContractTest() {
    events.clear();
    WriteSound("music/light_circus_3");
    RegisterScene("fortune_teller_ab", [] { return std::make_unique<Successor>(); });
  }

  static void Enter(HallOptions options = {}) {
    RegisterScene("hall", [options] { return std::make_unique<Hall>(options); });
    map("hall");
  }
};

TEST_F(SceneContractTest, AGameScenesRootWindowHoldsThePictureTheInnerWindowTheAnchorTheOverlayAndThePanel) {
  Enter({.inner = true, .overlay = true});
  EXPECT_THAT(ChildNames("hall"), ElementsAre("gamescene", "hall_overlay", "ingame_interface"));
  const std::vector<std::string> picture = ChildNames("gamescene");
  ASSERT_EQ(picture.size(), 3u);
  EXPECT_EQ(ChildNames(picture[0]).front(), "background");  // the window of the scene's items
  EXPECT_EQ(picture[1], "hall_inner");
  EXPECT_EQ(picture[2], "proxy_interface");
  EXPECT_EQ(tessel::TGameWindow.gamescene(), tessel::gSDK::GetObject("gamescene"));
  // The scene switch put it right above the scene container.
  const engine::DisplayObject* container = tessel::gSDK::GetObject("windows_container");
  const engine::DisplayObject* hall = tessel::gSDK::GetObject("hall");
  ASSERT_EQ(hall->parent(), container->parent());
  EXPECT_EQ(*hall->parent()->IndexOf(hall), *container->parent()->IndexOf(container) + 1);
  EXPECT_FALSE(state::gCustomInterface);

  // Without an inner window the anchor still lies above the scene's items.
  Enter();
  EXPECT_EQ(ChildNames("gamescene").size(), 2u);
  EXPECT_EQ(ChildNames("gamescene").back(), "proxy_interface");
}

TEST_F(SceneContractTest, TouchesReachTheScenesHandlersAndItsTasksThroughTheDispatch) {
  Enter();
  PlaySeconds(2);  // the intro's cover is gone
  // The step does not use the click, so the touch goes on to the picture beneath the clock. The panel's
  // prompt catcher over the scene passes clicks on before the scene hears of them, but not releases.
  Tap(110, 205);
  EXPECT_THAT(events, ElementsAre("click clock", "click background", "up proxy_prompting", "up clock",
                                  "up background"));
  EXPECT_TRUE(gSceneTasker.clicked);

  // Hover goes to the scene's handler for items that take part in it.
  events.clear();
  EnableEventListen("clock", true);
  tessel::gSDK::DispatchPointerMove({112, 206});
  EXPECT_THAT(events, ElementsAre("enter clock"));

  // While paused, no click reaches the scene; releases still do.
  events.clear();
  gSceneTasker.clicked = false;
  tessel::PauseGame(true);
  Tap(110, 205);
  EXPECT_THAT(events, ElementsAre("up proxy_prompting", "up clock", "up background"));
  EXPECT_FALSE(gSceneTasker.clicked);
  tessel::PauseGame(false);

  // Under the click lock every click goes straight to the current step; the hover lock silences hover.
  events.clear();
  ui::ClickListenLock(true);
  ui::EventListenLock(true);
  Tap(110, 205);
  tessel::gSDK::DispatchPointerMove({300, 250});
  tessel::gSDK::DispatchPointerMove({112, 206});
  EXPECT_THAT(events, ElementsAre("up proxy_prompting", "up clock", "up background"));
  EXPECT_TRUE(gSceneTasker.clicked);
}

TEST_F(SceneContractTest, ACompletedSceneLeadsThroughItsOutroToItsSuccessor) {
  Enter();
  PlaySeconds(2);
  Tap(110, 205);
  PlayFrames(1);  // the click step ends; the next one completes the scene and the outro starts
  // The outro covers the screen for 1.4 s before the switch is requested.
  int frames = 0;
  while (state::gNextScene.empty() && frames < 60) {
    PlayFrames(1);
    ++frames;
  }
  EXPECT_GE(frames * kFrameMs, 1400);
  EXPECT_EQ(state::gNextScene, "fortune_teller_ab");
  EXPECT_EQ(tessel::gSceneName, "hall");
  PlayFrames(1);
  EXPECT_EQ(tessel::gSceneName, "fortune_teller_ab");
  EXPECT_TRUE(state::gSceneAbandoned);
  EXPECT_FALSE(tessel::IsItemExists("hall"));
  // The old scene's steps went with it.
  EXPECT_THAT(gSceneTasker.TaskList(), IsEmpty());
  // The scene-end achievement of the successor's own end is not granted by entering it.
  EXPECT_FALSE(state::gAchievements.IsComplete("strong_minded"));
}

TEST_F(SceneContractTest, SceneEndAchievementsAndSuccessors) {
  struct Case {
    std::string scene;
    state::GameMode mode;
    std::string hintKey;  // set true before completing
    std::vector<std::string> granted;
    std::string next;  // "" when nothing follows
  };
  const std::vector<Case> cases = {
      {"equilibrium", state::GameMode::REGULAR, "", {"star"}, "credits"},
      {"equilibrium", state::GameMode::EXPERT, "", {"star", "circus"}, "credits"},
      {"coins_in_fountain", state::GameMode::REGULAR, "", {"coin"}, "fortune_teller"},
      {"coins_in_fountain", state::GameMode::REGULAR, "coins_hint_used", {}, "fortune_teller"},
      {"illusionists_studio", state::GameMode::EXPERT, "", {"magic"}, "illusionists_studio_ab"},
      {"illusionists_studio",
       state::GameMode::REGULAR,
       "illusionists_studio_hint_used",
       {},
       "illusionists_studio_ab"},
      {"fortune_teller_ab", state::GameMode::REGULAR, "", {"strong_minded"}, "mouth_entrance"},
      {"credits", state::GameMode::REGULAR, "", {}, "menu"},
      {"menu", state::GameMode::REGULAR, "", {}, ""},      // the menu is already current
      {"the_ring", state::GameMode::REGULAR, "", {}, ""},  // the hubs leave by their own route
  };
  const std::vector<std::string> all = {"star", "circus", "coin", "magic", "strong_minded"};
  for (const Case& c : cases) {
    state::gGameGlobals = state::DefaultGameGlobals();
    state::gGameState = state::GameState{};
    state::gGameState.Set("GameMode", c.mode);
    if (!c.hintKey.empty()) state::gGameState.Set(c.hintKey, true);
    tessel::gSceneName = c.scene;
    ui::IntroScene();  // a scene that has come in may leave
    state::gNextScene.clear();

    SceneComplete(c.scene);
    std::vector<std::string> granted;
    for (const std::string& name : all) {
      if (state::gAchievements.IsComplete(name)) granted.push_back(name);
    }
    EXPECT_EQ(granted, c.granted) << c.scene;
    RunSeconds(1.5);
    EXPECT_EQ(state::gNextScene, c.next) << c.scene;
  }
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "SceneComplete: no scene follows 'the_ring'"),
            1);
}

TEST_F(SceneContractTest, SceneMusicLoopsInAGameSceneAndPlaysOnceInACutScene) {
  EXPECT_EQ(SceneMusicTrack("hall"), "music/light_circus_3");
  EXPECT_EQ(SceneMusicTrack("cage_left"), "music/dark_circus_6");
  EXPECT_EQ(SceneMusicTrack("kitchen_ab"), "music/dark_circus_4");
  EXPECT_EQ(SceneMusicTrack("the_ring_3"), "music/the_ring_3");
  EXPECT_EQ(SceneMusicTrack("menu"), std::nullopt);

  WriteSound("music/the_ring_3");
  engine::Mixer& mixer = *engine::CurrentMixer();
  const auto playingAfter = [&](double ms) {
    clock.Advance(ms);
    mixer.Update();
    return mixer.IsPlaying(1);
  };
  PlaySceneMusic("the_ring_3");
  EXPECT_TRUE(playingAfter(300));

  engine::Stage().Insert(tessel::Window({.name = "cutscene_fade"}));
  PlaySceneMusic("the_ring_3");
  EXPECT_FALSE(playingAfter(300));

  PlaySceneMusic("menu");
  EXPECT_FALSE(mixer.IsPlaying(1));
}

}  // namespace
}  // namespace stage
