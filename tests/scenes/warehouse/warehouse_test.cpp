// The warehouse: what the hint points at as the room is cleared, and on stand-in pictures the cannon that
// waits for both planks, the hydrant hidden behind the wheel, the ball that the bush stops, and the two
// goals in either order before the passage opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "scenes/warehouse/warehouse_rules.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::warehouse {
// Declared here because the rules header is included for HintTargets and LampAlpha, while the
// fixture below needs the scene's maker.
std::unique_ptr<stage::Scene> Make();

namespace {

using Targets = std::vector<std::string>;

// Fields not named in a case keep their defaults, with nothing done yet. Until the ball is picked,
// the targets are the planks still standing plus the cannon, or the ball alone once the cannon has
// moved. After that comes the hose, then the hydrant while the hose is held, and the window when
// it no longer is.
TEST(WarehouseRulesTest, TheHintFollowsTheBallThenTheHoseThenTheWindowOrTheHydrant) {
  struct Case {
    HintState state;
    Targets targets;
  };
  const Case cases[] = {
      {{}, {"plank_1", "plank_2", "cannon"}},
      {{.plank_2_moved = true}, {"plank_1", "cannon"}},
      {{.plank_1_moved = true, .plank_2_moved = true}, {"cannon"}},
      {{.cannon_moved = true}, {"bowling_ball"}},
      {{.ball_picked = true}, {"fire_hose"}},
      // The hose in the inventory: the hydrant's place, also while the wheel still hides it.
      {{.ball_picked = true, .hose_picked = true, .hose_held = true}, {"anvil"}},
      {{.ball_picked = true, .hose_picked = true}, {"window_bush"}},
      {{.window_clear = true, .ball_picked = true, .hose_picked = true}, {"window_planks"}},
      // The ball comes first, whatever happened to the hose.
      {{.window_clear = true, .hose_picked = true}, {"plank_1", "plank_2", "cannon"}},
  };
  for (const Case& c : cases) EXPECT_EQ(HintTargets(c.state), c.targets);
}

TEST(WarehouseRulesTest, TheLampBreathesBetweenATenthAndFull) {
  // The extremes start at the wrong ends, so the first sample replaces them. Checking both with a
  // tolerance also bounds the range: one value under 0.099 or over 1.001 would fail.
  double low = 1, high = 0;
  for (double t = 0; t < 8; t += 0.01) {
    low = std::min(low, LampAlpha(t));
    high = std::max(high, LampAlpha(t));
  }
  EXPECT_NEAR(low, 0.1, 1e-3);
  EXPECT_NEAR(high, 1, 1e-3);
}

}  // namespace
}  // namespace scenes::warehouse

namespace stage {
namespace {

// These all land on the same point of the layout. That does no harm, as the tests click, hover and
// use by item name and never by position.
constexpr const char* kItems[] = {"wheel",          "wheel_moved",   "anvil",          "anvil_double",
                                  "fire_hose",      "fire_hose_1",   "fire_hose_2",    "plank_1",
                                  "plank_1_fallen", "plank_2",       "plank_2_fallen", "cannon",
                                  "cannon_bowed",   "rope",          "bowling_ball",   "window_bush",
                                  "bush_2",         "window_planks", "planks_light",   "outside_light",
                                  "lamp_light",     "bush_4",        "photo",          "passage_cage_right"};

// Enters the room, clicks the story text away and stops at the task find_exit, so each test begins
// with nothing moved. Its helpers cover what several tests need first: a quest item in hand, or
// the cannon tipped and the ball out.
class WarehouseTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string layout = "<layout><items>";
    for (const char* item : kItems) {
      layout += "<item name=\"" + std::string(item) + "\" x=\"300\" y=\"200\"/>";
      WritePicture(std::string("scenes/warehouse/main/") + item, 40, 40);
    }
    files.AddResource("scenes/warehouse/layout.xml", layout + "</items></layout>");
    for (const char* sound :
         {"wheel", "plank_1", "plank_2", "window_bush", "cannon", "fire_hose", "planks_broke"})
      WriteSound(std::string("sfx/warehouse/") + sound);
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_5", 300, 200);
    RegisterScene("warehouse", &scenes::warehouse::Make);
    // The layout, pictures, sounds and scene must all be registered before this enters the room.
    map("warehouse");
    PlaySeconds(2);
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    // The label that later checks compare with: it stays until both the window and the hose are
    // done.
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "find_exit");
  }

  // Clicks the item and tells whether a remark began to drop; lets any remark rise and go first.
  bool Remarks(const char* item) {
    // Clears what an earlier click left behind, so the flags read below speak for this click
    // alone.
    ui::gPrompting.Init();
    CurrentScene()->OnMouseClick(item);
    return ui::gPrompting.animate || ui::gPrompting.showing;
  }

  // Takes a quest item into the hand, as a click on it and on its inventory slot would.
  static void Take(const char* item) {
    ASSERT_TRUE(modes::gQuest.ItemClick(item)) << item;
    // ItemClick puts the item in the inventory; this makes it the one in use. Taking a second item
    // therefore replaces the first in hand but leaves it in the inventory.
    ui::gInventory.SetUsable(item);
  }

  // Both planks go first, since the cannon won't move while one leans on it. The second played at
  // the end gives the ball time to come out before a test takes it.
  void TipCannon() {
    Scene& scene = *CurrentScene();
    scene.OnMouseClick("plank_1");
    scene.OnMouseClick("plank_2");
    PlayFrames(1);
    scene.OnMouseClick("cannon");
    PlaySeconds(1);
  }
};

TEST_F(WarehouseTest, TheCannonWaitsForBothPlanksThenLetsTheBallOut) {
  Scene& scene = *CurrentScene();
  EXPECT_TRUE(scene.OnMouseClick("plank_1"));
  EXPECT_FALSE(tessel::GetVisible("plank_1"));
  EXPECT_TRUE(tessel::GetVisible("plank_1_fallen"));
  PlayFrames(2);
  EXPECT_FALSE(scene.OnMouseEnter("cannon")) << "one plank still leans on it";
  // The click's result is not checked here; what matters is that the cannon still stands and the
  // ball stays hidden.
  scene.OnMouseClick("cannon");
  EXPECT_TRUE(tessel::GetVisible("cannon"));
  EXPECT_FALSE(tessel::GetVisible("bowling_ball"));

  EXPECT_TRUE(scene.OnMouseClick("plank_2"));
  PlayFrames(1);
  EXPECT_TRUE(scene.OnMouseEnter("cannon"));
  EXPECT_TRUE(scene.OnMouseClick("cannon"));
  PlaySeconds(1);
  EXPECT_FALSE(tessel::GetVisible("cannon"));
  EXPECT_FALSE(tessel::GetVisible("rope"));
  EXPECT_TRUE(tessel::GetVisible("cannon_bowed"));
  EXPECT_TRUE(tessel::GetVisible("bowling_ball"));
  EXPECT_TRUE(Played("sfx/warehouse/cannon"));
  // A thing that has moved refuses both hover and click, so its animation and sound can't start
  // twice.
  EXPECT_FALSE(scene.OnMouseEnter("cannon")) << "a moved thing takes no more hover";
  EXPECT_FALSE(scene.OnMouseClick("plank_1")) << "nor a second move";
}

TEST_F(WarehouseTest, TheBushStopsTheBallUntilItIsMovedAndTheBrokenWindowSaysNoMore) {
  Scene& scene = *CurrentScene();
  EXPECT_TRUE(Remarks("window_planks")) << "need something heavy";
  // The ball is hidden inside the cannon until this has run, so Take has to follow it.
  TipCannon();
  Take("bowling_ball");
  ui::gPrompting.Init();
  // True says that the use was answered, not that the ball was spent: a remark drops and the ball
  // stays in hand and in the inventory.
  EXPECT_TRUE(scene.OnUse("bowling_ball", "window_planks"));
  EXPECT_TRUE(ui::gPrompting.animate) << "the bush is in the way";
  EXPECT_EQ(ui::gInventory.itemUsable(), "bowling_ball");
  EXPECT_NE(ui::gInventory.GetItemIndex("bowling_ball"), 0);

  scene.OnMouseClick("window_bush");
  EXPECT_TRUE(tessel::GetVisible("bush_2"));
  EXPECT_TRUE(scene.OnUse("bowling_ball", "window_planks"));
  // Index 0 means the item is not in the inventory, so the ball is used up at the throw.
  EXPECT_EQ(ui::gInventory.GetItemIndex("bowling_ball"), 0);
  EXPECT_TRUE(Played("sfx/warehouse/planks_broke"));
  // Asked before any time passes: the remark stops with the throw itself, not when the boards have
  // vanished two seconds later.
  EXPECT_FALSE(Remarks("window_planks")) << "the boards are gone";
  PlaySeconds(2);
  EXPECT_FALSE(tessel::GetVisible("window_planks"));
  EXPECT_TRUE(tessel::GetVisible("outside_light"));
  // The window is one of two goals, so breaking it alone must not move the task on.
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "find_exit") << "the hose is still to come";
}

TEST_F(WarehouseTest, TheHoseWaitsForTheWheelAndEitherOrderOpensThePassage) {
  Scene& scene = *CurrentScene();
  EXPECT_FALSE(tessel::GetVisible("anvil"));
  EXPECT_TRUE(tessel::GetVisible("anvil_double"));
  Take("fire_hose");
  // False, with no use made of the hose: anvil is still hidden and anvil_double shows in its place
  // until the wheel is moved.
  EXPECT_FALSE(scene.OnUse("fire_hose", "anvil")) << "the wheel still hides the hydrant";
  EXPECT_FALSE(scene.OnUse("fire_hose", "window_planks"));
  EXPECT_EQ(ui::gInventory.itemUsable(), "fire_hose");

  // The window first, then the hose.
  TipCannon();
  scene.OnMouseClick("window_bush");
  // Puts the ball in hand in place of the hose, which waits in the inventory until SetUsable calls
  // it back below.
  Take("bowling_ball");
  EXPECT_TRUE(scene.OnUse("bowling_ball", "window_planks"));
  PlaySeconds(1);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "find_exit");

  // Swaps the pictures: anvil, the target that takes the hose, appears and anvil_double goes.
  scene.OnMouseClick("wheel");
  EXPECT_TRUE(tessel::GetVisible("anvil"));
  EXPECT_FALSE(tessel::GetVisible("anvil_double"));
  EXPECT_TRUE(tessel::GetVisible("wheel_moved"));
  ui::gInventory.SetUsable("fire_hose");
  EXPECT_TRUE(scene.OnUse("fire_hose", "anvil"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("fire_hose"), 0);
  PlaySeconds(1);
  EXPECT_TRUE(tessel::GetVisible("fire_hose_1"));
  EXPECT_TRUE(tessel::GetVisible("fire_hose_2"));
  // Both goals are met, but the passage opens only after the closing text is clicked away. The
  // task label turns to click_to_continue in between, and the click on the background ends that
  // wait.
  EXPECT_FALSE(modes::gPassage.IsOpen("passage_cage_right")) << "the outro text comes first";
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "click_to_continue");
  scene.OnMouseClick("background");
  PlaySeconds(1);
  EXPECT_TRUE(modes::gPassage.IsOpen("passage_cage_right"));
}

}  // namespace
}  // namespace stage
