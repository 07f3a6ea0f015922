#include "stage/scene_tasker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

// The sequencer over frames of a fixed step, with a journal of what the steps did.
class SceneTaskerTest : public ::testing::Test {
 protected:
  SceneTaskerTest() { gSceneTasker.Init(); }
  ~SceneTaskerTest() override {
    gSceneTasker.Init();
    tessel::PauseGame(false);
    tessel::gDeltaTime = 0;
  }

  // One frame of `seconds`.
  static void Frame(double seconds = 0.25) {
    tessel::gDeltaTime = seconds;
    gSceneTasker.Process();
  }

  // A step that notes its start, its runs and its end under its name.
  TaskRecord Noted(const std::string& name, std::function<bool()> isDone = {},
                   std::optional<double> time = {}) {
    return {.name = name,
            .onStart = [this, name] { journal.push_back("start " + name); },
            .onRun = [this, name] { journal.push_back("run " + name); },
            .isDone = std::move(isDone),
            .time = time,
            .onEnd = [this, name] { journal.push_back("end " + name); }};
  }

  std::vector<std::string> journal;
};

TEST_F(SceneTaskerTest, AtMostOneStepEndsAndOneStartsPerFrame) {
  bool secondDone = false;
  gSceneTasker.AddTasks({Noted("first", [] { return true; }), Noted("second", [&] { return secondDone; }),
                         Noted("third", [] { return true; })});
  gSceneTasker.Setup();
  EXPECT_EQ(journal, (std::vector<std::string>{"start first"}));
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "first");

  // Already done at its first test: it ends without running, and the next starts in the same frame.
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"end first", "start second"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"run second"}));

  // Both of the remaining steps are done by now, yet only one of them ends in a frame.
  secondDone = true;
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"end second", "start third"}));
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"end third"}));
  EXPECT_EQ(gSceneTasker.CurrentTask(), 4);
  // After the last step the label stays on it.
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "third");
  journal.clear();
  Frame();
  EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTaskerTest, ATimedStepEndsOnTheFirstFrameWhoseSummedTimeExceedsItsTime) {
  struct Case {
    double time;
    int runs;
  };
  // Frames of 0.25 s. A time of 0.5 is reached, not exceeded, after two frames; a negative time is no hold.
  for (const Case c : {Case{0, 1}, Case{0.5, 3}, Case{0.6, 3}, Case{-1, 0}}) {
    journal.clear();
    gSceneTasker.Init();
    gSceneTasker.AddTasks({Noted("hold", {}, c.time)});
    gSceneTasker.Setup();
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "run hold"), c.runs) << c.time;
    EXPECT_EQ(journal.back(), "end hold") << c.time;
  }
}

TEST_F(SceneTaskerTest, AStepWithATimeAndADoneTestEndsOnWhicheverComesFirst) {
  bool done = false;
  gSceneTasker.AddTasks({Noted(
                             "early", [&] { return done; }, 10),
                         Noted(
                             "late", [] { return false; }, 0.25)});
  gSceneTasker.Setup();
  Frame();
  done = true;
  Frame();
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "late");
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(journal.back(), "end late");
}

TEST_F(SceneTaskerTest, WhilePausedNothingIsTestedCountedOrChanged) {
  int tests = 0;
  gSceneTasker.AddTasks({Noted(
                             "hold", [&] { return ++tests > 100; }, 0.5),
                         Noted("next")});
  gSceneTasker.Setup();
  tessel::PauseGame(true);
  for (int frame = 0; frame < 20; ++frame) Frame();
  EXPECT_EQ(tests, 0);
  EXPECT_EQ(gSceneTasker.TaskList()[0].time, 0.5);
  tessel::PauseGame(false);
  for (int frame = 0; frame < 4; ++frame) Frame();
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "next");
}

TEST_F(SceneTaskerTest, ClicksGoToTheCurrentStepAndAClickWaitingStepEndsOneFrameLater) {
  std::vector<std::string> clicks;
  EXPECT_FALSE(gSceneTasker.ProcessClick("clock"));  // nothing started yet

  TaskRecord waiting = Noted("click_to_continue", [] { return gSceneTasker.clicked; });
  waiting.onClick = [&](std::string_view item) {
    clicks.emplace_back(item);
    gSceneTasker.clicked = true;
    return false;
  };
  TaskRecord search = Noted("find_all_items");
  search.onClick = [&](std::string_view item) {
    clicks.push_back("found " + std::string(item));
    return true;
  };
  gSceneTasker.AddTasks({std::move(waiting), std::move(search), Noted("plain")});
  gSceneTasker.Setup();

  Frame();
  EXPECT_FALSE(gSceneTasker.ProcessClick("clock"));
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "click_to_continue");
  Frame();
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "find_all_items");
  // The flag is cleared as the step ends and as the next one starts.
  EXPECT_FALSE(gSceneTasker.clicked);
  EXPECT_TRUE(gSceneTasker.ProcessClick("vase"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"clock", "found vase"}));

  // A step without a handler, and a finished list, use no click.
  gSceneTasker.Init();
  gSceneTasker.AddTasks({Noted("plain", [] { return true; })});
  gSceneTasker.Setup();
  EXPECT_FALSE(gSceneTasker.ProcessClick("vase"));
  Frame();
  EXPECT_FALSE(gSceneTasker.ProcessClick("vase"));
}

TEST_F(SceneTaskerTest, AnEmptyListStartsNothingAndLeavesTheLabelEmpty) {
  gSceneTasker.AddTasks({});
  gSceneTasker.Setup();
  EXPECT_EQ(gSceneTasker.CurrentTask(), 1);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "");
  EXPECT_FALSE(gSceneTasker.ProcessClick("vase"));
}

// The panel's task text follows the current step, also when a conversation renames it.
TEST_F(SceneTaskerTest, ThePanelsTaskTextFollowsTheStepAndItsNewName) {
  tessel::gSDK::StringTable = {{"__language__", {"en"}},
                               {"task_find_all_items", {"Find the items"}},
                               {"task_talk_to_clown", {"Talk to the clown"}},
                               {"task_interaction", {"Talk"}}};
  tessel::gSDK::CurrentLanguage = 1;
  engine::Stage().Insert(
      tessel::Text({.name = "task_description", .font = {.face = std::string(tessel::kSystemFont)}}));
  const auto shown = [] {
    return static_cast<engine::Text*>(tessel::gSDK::GetObject("task_description"))->text();
  };

  gSceneTasker.UpdateCurrentTaskName("talk_to_clown");  // before the first step: nothing to rename
  gSceneTasker.AddTasks(
      {Noted("find_all_items", [] { return true; }), Noted("interaction", [] { return false; })});
  gSceneTasker.Setup();
  EXPECT_EQ(shown(), "Find the items");
  Frame();
  gSceneTasker.UpdateCurrentTaskName("talk_to_clown");
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "talk_to_clown");
  EXPECT_EQ(shown(), "Talk to the clown");

  tessel::gSDK::RemoveObject("task_description");
  engine::FlushRemovals();
  tessel::gSDK::StringTable.clear();
}

// A step may set up a new list from inside its own callbacks (a scene reloaded from a step): the step
// that did so stops there, and the new list plays from its start.
TEST_F(SceneTaskerTest, AListReplacedFromInsideAStepPlaysFromItsStart) {
  TaskRecord reloading = Noted("reload", [] { return true; });
  reloading.onEnd = [this] {
    journal.push_back("end reload");
    gSceneTasker.Init();
    gSceneTasker.AddTasks({Noted("fresh", [] { return false; })});
    gSceneTasker.Setup();
  };
  gSceneTasker.AddTasks({std::move(reloading), Noted("never")});
  gSceneTasker.Setup();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"start reload", "end reload", "start fresh"}));
  EXPECT_EQ(gSceneTasker.CurrentTask(), 1);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "fresh");
}

}  // namespace
}  // namespace stage
