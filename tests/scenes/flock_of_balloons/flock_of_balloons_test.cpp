// The dome on stand-in pictures: what the mini-game's end does with the blower, the achievement and the
// ceiling, which the playthrough only sees from outside.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::flock_of_balloons {
// Enters the dome scene on generated pictures and checks its start, a skipped mini-game and the
// way out. Enter builds the layout, registers the scene and clicks through to the blowing, so it
// comes first in each test. Skip then runs the action held by the hint, standing in for a player
// who gives up. The results are read from the inventory, the game state, the achievements and the
// ceiling items.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

class FlockOfBalloonsTest : public testing::StageTest {
 protected:
  // Into the dome, and on through its intro and story text to the blowing.
  void Enter() {
    std::string room = "<layout><items>";
    const auto add = [&](const std::string& item, int x, int y, int size) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
      WritePicture("scenes/flock_of_balloons/main/" + item, size, size);
    };
    add("background", 0, 0, 64);
    // Thirty balloons, each listed after its own shadow and 25 px apart: ball_1 at x 125, ball_30
    // at 850.
    for (int n = 1; n <= 30; ++n) {
      add("ball_" + std::to_string(n) + "_shadow", 300, 300, 90);
      add("ball_" + std::to_string(n), 100 + 25 * n, 400, 80);
    }
    for (int n = 1; n <= 7; ++n) add("column_" + std::to_string(n), 100 * n, 250, 40);
    for (const char* item : {"stripes", "stars", "instruments"}) add(item, 262, 160, 500);
    files.AddResource("scenes/flock_of_balloons/layout.xml", room + "</items></layout>");
    WriteSound("sfx/flock_of_balloons/blower");
    RegisterScene("flock_of_balloons", &scenes::flock_of_balloons::Make);
    map("flock_of_balloons");
    PlaySeconds(1.5);
    CurrentScene()->OnMouseClick("background");
    PlayFrames(2);
    // The checks in the tests assume the mini-game is in force, so a missed click shows up here.
    ASSERT_EQ(Task(), "flock_minigame");
  }

  // Puts the blower in the tool slot, then uses it on no item, which is what the nullopt says.
  static void TakeUpTheBlower() {
    ui::gInventory.SetUsable("leaf_blower");
    ASSERT_TRUE(ui::gInventory.ToolItem());
    CurrentScene()->OnUse(ui::gInventory.toolItem(), std::nullopt);
  }

  // The step in force, "" outside the list.
  static std::string Task() {
    // Task numbers start at 1 and the list at 0, so task 1 is list[0]. The range is checked before
    // the cast, as a negative index would become a huge one.
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  // The blower may be in the inventory or in the tool slot, and it counts as spent only when it is
  // in neither.
  static bool HasBlower() {
    return ui::gInventory.GetItemIndex("leaf_blower") != 0 || ui::gInventory.toolItem() == "leaf_blower";
  }

  static void Skip() {
    // A copy of the action is held while it runs, so it stays valid even if the hint is given
    // another meanwhile. Calling an empty function would throw, hence the assertion.
    const std::function<void()> skip = ui::gHint.Action();
    ASSERT_TRUE(skip);
    skip();
  }
};

TEST_F(FlockOfBalloonsTest, TheSceneBringsItsOwnBlowerAndRefusesItOnThings) {
  Enter();
  EXPECT_NE(ui::gInventory.GetItemIndex("leaf_blower"), 0);
  // Use on a named item is refused, and the checks below find the columns still hidden and the
  // balloon at its starting alpha.
  EXPECT_FALSE(CurrentScene()->OnUse("leaf_blower", "ball_1"));
  EXPECT_FALSE(tessel::GetVisible("column_1"));
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ball_1"), 0.75f);
}

// Skipped, the ceiling shows as after a win, the blower is spent wherever it was, and the game notes the
// skip instead of granting the achievement.
TEST_F(FlockOfBalloonsTest, ASkipSpendsTheBlowerShowsTheCeilingAndGrantsNothing) {
  for (const bool inTheSlot : {false, true}) {
    SCOPED_TRACE(inTheSlot ? "blower in the tool slot" : "blower in the inventory");
    // The first pass leaves this true, so it is cleared before the second.
    state::gGameState.Set("skip_minigame", false);
    Enter();
    if (inTheSlot) TakeUpTheBlower();
    Skip();
    // Gives the scene two frames to act on the skip before its results are read.
    PlayFrames(2);
    EXPECT_NE(Task(), "flock_minigame");
    EXPECT_FALSE(HasBlower());
    EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
    EXPECT_FALSE(state::gAchievements.IsComplete("balloons"));
    EXPECT_NEAR(tessel::GetPosition("ball_7").x, -128, 1) << "out of sight";
    for (const char* item : {"stripes", "stars", "instruments"})
      EXPECT_TRUE(tessel::GetVisible(item)) << item;
    // Lets the ceiling turn far enough to measure: stars and stripes go opposite ways, and
    // instruments at half the stars' angle, so 10 for one means 5 for the other.
    PlaySeconds(4);
    EXPECT_GT(tessel::GetAngle("stars"), 0);
    EXPECT_LT(tessel::GetAngle("stripes"), 0);
    EXPECT_NEAR(tessel::GetAngle("instruments"), tessel::GetAngle("stars") / 2, 1e-3);
  }
}

TEST_F(FlockOfBalloonsTest, TheOutroLeadsOnWithTheCeilingPassSet) {
  Enter();
  Skip();
  PlayFrames(2);
  // The outro waits for this click, and the pass is looked for a second later.
  CurrentScene()->OnMouseClick("background");
  PlaySeconds(1);
  EXPECT_TRUE(state::gGameState.Get<bool>("CeilPass"));
}

}  // namespace
}  // namespace stage
