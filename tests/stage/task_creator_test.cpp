#include "stage/task_creator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "interface/inventory_panel.h"
#include "interface/story_text.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "state/scene_flags.h"
#include "support/workshop_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The workshop playing a list of built steps, each test's list followed by a step that never ends.
class TaskCreatorTest : public modes::testing::WorkshopTest {
 protected:
  TaskCreatorTest() {
    auto& strings = tessel::gSDK::StringTable;
    strings["workshop_intro"] = {"The workshop is dark."};
    strings["task_click_to_continue"] = {"Click to go on"};
    strings["task_find_all_items"] = {"Find the items"};
    strings["usefulitem"] = {"A useful item!"};
    strings["talk_usher_1"] = {"Welcome!"};
    strings["talk_usher_2"] = {"Mind the wire."};
    WritePicture("interface/usefulitem/usefulitem_dialog", 40, 40);
    WritePicture("interface/usefulitem/drawer_key", 20, 20);
  }

  // The scene's InitScene builds its list with `build` and starts it.
  modes::testing::WorkshopScript Playing(std::function<void(TaskList&)> build) {
    return {.init = [build = std::move(build)] {
      TaskList tasks;
      build(tasks);
      tasks.push_back({.name = "after"});
      gSceneTasker.Init();
      gSceneTasker.AddTasks(std::move(tasks));
      gSceneTasker.Setup();
    }};
  }

  static std::string Step() {
    const int current = gSceneTasker.CurrentTask();
    const TaskList& tasks = gSceneTasker.TaskList();
    return current >= 1 && current <= static_cast<int>(tasks.size())
               ? tasks[static_cast<std::size_t>(current) - 1].name
               : "";
  }
  static std::vector<std::string> StepNames() {
    std::vector<std::string> names;
    for (const TaskRecord& task : gSceneTasker.TaskList()) names.push_back(task.name);
    return names;
  }
  static std::string Text(std::string_view item) { return tessel::GetProperty(item, "text").AsString(); }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
};

// Every scene begins with a second in which clicks are ignored and the item list is away; a story text then
// waits for any click, and its end brings the item list back.
TEST_F(TaskCreatorTest, TheIntroHoldsClicksForASecondAndAStoryEndsOnTheNextClick) {
  Start(Playing([](TaskList& tasks) {
    gTaskCreator::Init(tasks);
    gTaskCreator::StoryIntro(tasks, "workshop");
    gTaskCreator::Callback(tasks, {});
  }));
  EXPECT_EQ(Step(), "callback");
  EXPECT_TRUE(ui::gClickListenLock);
  EXPECT_FALSE(Visible("inventory_itemlist"));
  EXPECT_FALSE(Visible("hint_button"));
  PlaySeconds(0.5);
  TapItem("pliers");
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(gSceneTasker.CurrentTask(), 1);

  PlaySeconds(0.6);
  EXPECT_EQ(Step(), "click_to_continue");
  EXPECT_TRUE(Visible("story_text"));
  EXPECT_EQ(Text("story_text"), "The workshop is dark.");
  EXPECT_EQ(Text("task_description"), "Click to go on");
  EXPECT_TRUE(ui::gClickListenLock);
  EXPECT_TRUE(ui::gEventListenLock);
  EXPECT_FALSE(Visible("inventory_itemlist")) << "the list stays away until the story ends";

  // Once the cover is gone, any click goes to the story, which ends on the next frame.
  PlaySeconds(1);
  TapItem("pliers");
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(Step(), "click_to_continue");
  PlayFrames(1);
  EXPECT_EQ(Step(), "callback");
  EXPECT_FALSE(ui::gClickListenLock);
  EXPECT_FALSE(ui::gEventListenLock);
  EXPECT_TRUE(Visible("inventory_itemlist"));
  EXPECT_FALSE(Visible("story_text"));
  // A callback step without a function still ends on the next frame.
  PlayFrames(1);
  EXPECT_EQ(Step(), "after");
}

// A search's end brings the inventory back, closes the open close-up and grants the reward; the scene
// zooms out, and the reward dialog then holds the input until the player has closed it.
TEST_F(TaskCreatorTest, ASearchGrantsItsRewardAndItsDialogHoldsTheInputUntilClosed) {
  auto script = Playing([](TaskList& tasks) {
    gTaskCreator::ISpy(
        tasks,
        [] {
          modes::ISpyGame.Init();
          modes::ISpyGame.AddItems({"pliers", "gloves"});
          modes::ISpyGame.Setup(6, 2);
        },
        "drawer_key");
  });
  script.usefulitem = "drawer_key";
  Enter(script);
  EXPECT_THAT(StepNames(), ElementsAre("find_all_items", "callback", "useful_item", "after"));
  EXPECT_FALSE(ui::gShowInventory) << "the word list lies over the strip";
  EXPECT_TRUE(Visible("hint_button"));

  TapItem("pliers");
  TapItem("gloves");
  TapItem("drawer");
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "drawer");
  tessel::TGameWindow.SetZoom(2, 2);
  PlaySeconds(2.1);  // the search ends 2 s after its last pick
  EXPECT_EQ(Step(), "callback");
  EXPECT_TRUE(ui::gShowInventory);
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("drawer_key"));
  EXPECT_FALSE(modes::ISpyGame.available);
  EXPECT_FALSE(Visible("usefulitem_window")) << "not before the scene has zoomed out";

  for (int frame = 0; frame < 200 && Step() == "callback"; ++frame) PlayFrames(1);
  ASSERT_EQ(Step(), "useful_item");
  EXPECT_FALSE(tessel::TGameWindow.IsZoomed());
  EXPECT_TRUE(Visible("usefulitem_window"));
  EXPECT_TRUE(ui::gClickListenLock);
  EXPECT_TRUE(ui::gEventListenLock);
  EXPECT_FALSE(Visible("hint_button"));

  clicks.clear();
  TapItem("background");  // during the fade-in: taken, and nothing happens
  PlaySeconds(0.8);
  EXPECT_TRUE(ui::gUsefulItem.listen());
  TapItem("background");
  PlaySeconds(0.5);
  EXPECT_EQ(Step(), "useful_item") << "the dialog is still fading out";
  PlaySeconds(0.4);
  EXPECT_EQ(Step(), "after");
  EXPECT_FALSE(Visible("usefulitem_window"));
  EXPECT_FALSE(ui::gClickListenLock);
  EXPECT_FALSE(ui::gEventListenLock);
  EXPECT_THAT(clicks, IsEmpty());
}

// The match search shows its counter in the word list's place; its end puts the frame back, and without a
// reward no dialog follows.
TEST_F(TaskCreatorTest, TheMatchSearchLendsTheWordListItsCounterAndGivesItBack) {
  Enter(Playing([](TaskList& tasks) {
    gTaskCreator::MSpy(tasks, [] {
      modes::gMSpy.Init();
      modes::gMSpy.AddMatch({"shard_1", "shard_2"});
      modes::gMSpy.Setup();
    });
  }));
  EXPECT_THAT(StepNames(), ElementsAre("find_all_matches", "callback", "after"));
  EXPECT_FALSE(ui::gShowInventory);
  EXPECT_FALSE(Visible("word_list_background"));
  EXPECT_FALSE(Visible("rim_word_list"));
  EXPECT_EQ(Text("word_counter_text"), "0/1 matches");

  TapItem("shard_1");
  TapItem("shard_2");
  PlaySeconds(2.1);
  PlayFrames(1);
  EXPECT_EQ(Step(), "after");
  EXPECT_TRUE(ui::gShowInventory);
  EXPECT_TRUE(Visible("word_list_background"));
  EXPECT_TRUE(Visible("rim_word_list"));
  EXPECT_FALSE(Visible("word_counter"));
  EXPECT_FALSE(ui::gUsefulItem.opened());
}

// The count search lends the inventory to its kinds; its done function runs at its end, and the reward is
// granted once the player's own items are back, so that it stays with them.
TEST_F(TaskCreatorTest, TheCountSearchRunsItsDoneFunctionAndTheRewardJoinsThePlayersItems) {
  int done = 0;
  auto script = Playing([&done](TaskList& tasks) {
    gTaskCreator::PSpy(
        tasks,
        [] {
          modes::gPSpy.Init();
          modes::gPSpy.AddItemType("shard", 2);
          modes::gPSpy.AddItems({"shard_1", "shard_2"});
          ui::gInventory.AddItem(
              "pliers");  // the player's own, kept aside while the kinds stand in the strip
          modes::gPSpy.Setup();
        },
        "drawer_key", [&done] { ++done; });
  });
  script.usefulitem = "drawer_key";
  Enter(script);
  ASSERT_EQ(Step(), "find_all_items");

  TapItem("shard_1");
  TapItem("shard_2");
  EXPECT_EQ(done, 0);
  PlaySeconds(2.1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(modes::gPSpy.enable);
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("pliers", "drawer_key"));
  PlayFrames(2);
  EXPECT_EQ(Step(), "useful_item");
}

// A conversation takes every click under the interaction lock: the scene's own handler hears none.
TEST_F(TaskCreatorTest, AConversationTakesEveryClickAndReleasesTheLockAtItsEnd) {
  tessel::gSDK::StringTable["talk_usher_1"] = {
      "Welcome to the workshop, where the circus mends what it broke."};
  auto script = Playing([](TaskList& tasks) {
    modes::gInteraction.Init();
    modes::gInteraction.Add(
        "welcome", {{.person = "usher", .say = {{.phrase = "talk_usher_1"}, {.phrase = "talk_usher_2"}}}});
    modes::gInteraction.Setup();
    gTaskCreator::Interaction(tasks, "welcome");
  });
  script.character = "usher";
  Enter(script);
  ASSERT_EQ(Step(), "interaction");
  EXPECT_TRUE(ui::gEventInteractionLock);
  EXPECT_FALSE(Visible("hint_button"));
  EXPECT_EQ(Text("character_text"), "Welcome to the workshop, where the circus mends what it broke.");

  TapItem("pliers");
  PlaySeconds(0.6);
  EXPECT_EQ(Text("character_text"), "Mind the wire.");
  PlaySeconds(0.5);  // a line takes clicks once it has faded in
  TapItem("drawer");
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");
  PlaySeconds(1.2);
  EXPECT_EQ(Step(), "after");
  EXPECT_FALSE(ui::gEventInteractionLock);
  EXPECT_THAT(clicks, IsEmpty());
}

// The last click of a scene completes it half a second after its step has ended, with the input held.
TEST_F(TaskCreatorTest, ClickToContinueCompletesTheSceneHalfASecondAfterTheClick) {
  int done = 0;
  bool started = false;
  auto script = Playing(
      [&started](TaskList& tasks) { gTaskCreator::ClickToContinue(tasks, [&started] { started = true; }); });
  script.done = [&done] { ++done; };
  Enter(script);
  EXPECT_TRUE(started);
  EXPECT_EQ(Step(), "click_to_continue");

  TapItem("pliers");
  PlayFrames(1);
  EXPECT_EQ(Step(), "after");
  PlaySeconds(0.3);
  EXPECT_EQ(done, 0);
  PlaySeconds(0.4);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ui::gClickListenLock);
  EXPECT_TRUE(ui::gEventListenLock);
  EXPECT_THAT(clicks, IsEmpty());
}

// An opened passage pulses and answers the hint; the close-ups no longer open; a click on it leaves.
TEST_F(TaskCreatorTest, APassageStepOpensThePassageAndShutsTheCloseUps) {
  Enter(Playing([](TaskList& tasks) {
    modes::gPassage.Init();
    modes::gPassage.Add("passage_hall_ab");
    modes::gPassage.Setup();
    gTaskCreator::Passage(tasks, "passage_hall_ab");
  }));
  EXPECT_EQ(Step(), "after");
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_hall_ab"));
  EXPECT_TRUE(static_cast<bool>(ui::gHint.Action()));
  TapItem("drawer");
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");

  TapItem("passage_hall_ab");
  PlaySeconds(2);
  EXPECT_EQ(tessel::gSceneName, "hall_ab");
}

// Only a scene that can zoom gets the zoom-out steps: a cut scene has no "gamescene".
TEST_F(TaskCreatorTest, TheZoomOutStepsComeOnlyWhereTheSceneCanZoom) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* builder;
    std::function<void(TaskList&)> build;
    Names inGameScene, withoutGameScene;
  };
  const std::vector<Case> cases = {
      {"Add", [](TaskList& t) { gTaskCreator::Add(t, {.name = "own"}); }, {"callback", "own"}, {"own"}},
      {"Passage",
       [](TaskList& t) { gTaskCreator::Passage(t, "passage_hall_ab"); },
       {"callback", "callback"},
       {"callback"}},
      {"Interaction",
       [](TaskList& t) { gTaskCreator::Interaction(t, "welcome"); },
       {"callback", "interaction"},
       {"interaction"}},
      {"UsefulItem",
       [](TaskList& t) { gTaskCreator::UsefulItem(t, "drawer_key"); },
       {"callback", "useful_item"},
       {"useful_item"}},
      {"UsefulItem without a reward", [](TaskList& t) { gTaskCreator::UsefulItem(t); }, {"callback"}, {}},
      {"ISpy",
       [](TaskList& t) { gTaskCreator::ISpy(t, {}, "drawer_key"); },
       {"find_all_items", "callback", "useful_item"},
       {"find_all_items", "useful_item"}},
      {"MSpy without a reward",
       [](TaskList& t) { gTaskCreator::MSpy(t, {}); },
       {"find_all_matches", "callback"},
       {"find_all_matches"}},
      {"Contour", [](TaskList& t) { gTaskCreator::Contour(t); }, {"locate_items"}, {"locate_items"}},
      {"Story",
       [](TaskList& t) { gTaskCreator::Story(t, "workshop_intro"); },
       {"click_to_continue"},
       {"click_to_continue"}},
  };
  const auto names = [](const Case& c) {
    TaskList tasks;
    c.build(tasks);
    Names result;
    for (const TaskRecord& task : tasks) result.push_back(task.name);
    return result;
  };
  ASSERT_FALSE(tessel::IsItemExists("gamescene"));
  for (const Case& c : cases) EXPECT_EQ(names(c), c.withoutGameScene) << c.builder;
  Enter();
  ASSERT_TRUE(tessel::IsItemExists("gamescene"));
  for (const Case& c : cases) EXPECT_EQ(names(c), c.inGameScene) << c.builder;
}

}  // namespace
}  // namespace stage
