#include "stage/scene_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "interface/input_locks.h"
#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "support/log_capture.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace stage {
namespace {

std::vector<std::string> journal;

// A scene that notes what is done to it, and can leave itself from one of its own timers. Its load notes
// whether the player still holds items (the old scene's end stores them), its start whether clicks are
// still locked (the interface's start releases the locks).
class JournalScene final : public Scene {
 public:
  explicit JournalScene(const std::string& name)
      : Scene({.name = name, .abandoned = name == "ruin"}), name_(name) {
    journal.push_back("load " + name_ + (ui::gInventory.items().empty() ? "" : " holding items"));
    state::gCustomInterface = name == "film";  // as a cut scene has it: no panel
    engine::Stage().Insert(tessel::Window({.name = name_}));
  }
  ~JournalScene() override { journal.push_back("free " + name_); }
  std::unique_ptr<engine::DisplayObject> Create() override { return nullptr; }
  void InitScene() override { journal.push_back("init " + name_ + (ui::gClickListenLock ? " locked" : "")); }
  void ProcessScene() override { journal.push_back("process " + name_); }

 private:
  std::string name_;
};

class SceneSwitch : public ::testing::Test {
 protected:
  SceneSwitch() {
    for (const char* name : {"menu", "hall", "ruin", "film"}) {
      RegisterScene(name, [name] { return std::make_unique<JournalScene>(name); });
    }
    ui::InstallInventoryHooks();  // the old scene's end stores the items into the game data
    journal.clear();
  }
  ~SceneSwitch() override {
    state::Hooks() = {};
    ui::gInventory = ui::Inventory{};
    ui::ClickListenLock(false);
    state::gGameState = state::GameState{};
    tessel::gTransition.release();
    FreeRetiredScene();
    engine::FlushRemovals();
  }

  // These scenes have no panel, which the interface's start reports.
  circus_test::LogCapture log;
};

TEST_F(SceneSwitch, UnloadsTheOldSceneBeforeTheNewOneComesUpAndEndsWithItsIntro) {
  map("hall");
  FreeRetiredScene();
  journal.clear();
  ui::gInventory.AddItem("key");
  ui::ClickListenLock(true);
  engine::DisplayObject* cover = engine::Stage().Insert(std::make_unique<engine::RectShape>(8.f, 8.f));
  tessel::gSDK::AddObject("fade_screen", cover);
  map("ruin");
  // The intro tints the cover for the abandoned world at once.
  EXPECT_EQ(cover->fill, (engine::Color{0, 0, 0, 1}));
  tessel::gSDK::RemoveObject("fade_screen");
  EXPECT_EQ(journal, (std::vector<std::string>{"load ruin", "init ruin"}));
  EXPECT_EQ(state::gGameState.Get<std::vector<std::string>>(state::kLightInventory),
            (std::vector<std::string>{"key"}));
  EXPECT_TRUE(state::gSceneAbandoned);
  EXPECT_FALSE(state::gPrevSceneAbandoned);
  EXPECT_FALSE(state::gLoadingGame);
  EXPECT_EQ(tessel::gSceneName, "ruin");
  EXPECT_EQ(tessel::gGraphicsPath, "scenes/ruin/");
  EXPECT_EQ(tessel::gSDK::GetObject("hall"), nullptr);  // the old root window went with its scene
  FreeRetiredScene();
  EXPECT_EQ(journal.back(), "free hall");
}

TEST_F(SceneSwitch, ASceneThatLeavesFromItsOwnTimerOutlivesTheCallAndNothingItQueuedRuns) {
  map("hall");
  bool second_ran = false;
  // Completions due together run newest first: the switch comes before the other timer's call.
  tessel::DelayedExec(0.0, [&] { second_ran = true; });
  tessel::DelayedExec(0.0, [] { map("ruin"); });
  for (int update = 0; update < 3; ++update) tessel::gTransition.update(16);
  EXPECT_EQ(tessel::gSceneName, "ruin");
  EXPECT_FALSE(second_ran);
  // The old scene object waits for the frame to unwind.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "free hall"), 0);
  FreeRetiredScene();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "free hall"), 1);
}

TEST_F(SceneSwitch, ASequenceCompletionQueuedByTheOldSceneNeverRuns) {
  map("hall");
  bool completed = false;
  tessel::gSequencer.addSequence({.name = "hall_once", .frames = {1}, .time = 0.0, .loopCount = 1});
  tessel::gSequencer.addThread("dancer", {});
  tessel::PlayAnimation("dancer", "hall_once", [&] { completed = true; });
  tessel::gSequencer.update(16);  // the pass ends: its completion waits for the next update
  map("ruin");
  tessel::gSequencer.update(16);
  EXPECT_FALSE(completed);
  tessel::gSequencer.removeThread("dancer");
}

TEST_F(SceneSwitch, TheOldScenesCloseUpsAndTheirHooksGoWithIt) {
  map("hall");
  bool closed = false;
  ui::gWindowManager.AddWindow("drawer", {"drawer_key"});
  ui::gWindowManager.SetupWindow("drawer", {.onClose = [&] { closed = true; }});
  map("film");
  EXPECT_EQ(ui::gWindowManager.GetItemWindow("drawer_key"), "");
  ui::gWindowManager.CloseActiveWindow();
  EXPECT_FALSE(closed);
}

TEST_F(SceneSwitch, ANameWithoutASceneLeadsToTheMenu) {
  std::vector<std::string> messages;
  engine::ScopedLogListener listener([&](std::string_view m) { messages.emplace_back(m); });
  map("no_such_place");
  EXPECT_EQ(tessel::gSceneName, "menu");
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.front().find("no_such_place"), std::string::npos);
}

}  // namespace
}  // namespace stage
