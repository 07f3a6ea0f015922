// The abandoned kitchen: the remarks its clicks earn, what the hint points at, how the steam thins out,
// and on stand-in pictures the quest's order and the burner that stops burning a hand once it is cool.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "scenes/kitchen_ab/quest_rules.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::kitchen_ab {
std::unique_ptr<stage::Scene> Make();

namespace {

// ClickPrompt is checked without a scene: the remark follows from the step, the item and the state
// alone, and an empty string means no remark.
TEST(KitchenAbRulesTest, EachClickEarnsTheRemarkOfItsStepAndState) {
  // Flags left out of an initializer are expected to be false, so this is the untouched kitchen
  // with the burner still hot.
  const QuestState hot{};
  const QuestState cooled{.burner_off = true, .kettle_taken = true};
  const QuestState shut{.burner_off = true, .water_off = true, .kettle_taken = true, .wrench_taken = true};
  const QuestState cut{.knife_taken = true, .stopper_held = true};
  struct Case {
    Step step;
    const char* item;
    QuestState state;
    const char* prompt;
  };
  // Step and state both matter. The glowing ring gives too_hot in kCoolBurner while hot and
  // nothing once burner_off is set, yet in kBlankOff it is silent even with the hot state.
  const Case cases[] = {
      {Step::kCoolBurner, "cooking_ring_glow", hot, "too_hot"},
      {Step::kTurnWaterOff, "cooking_ring_glow", cooled, ""},  // cooled: it no longer burns
      {Step::kCoolBurner, "pipe_2", hot, "need_tool"},
      {Step::kTurnWaterOff, "pipe_2", cooled, "need_tool"},
      {Step::kTurnWaterOff, "pipe_2", shut, ""},
      {Step::kBlankOff, "pipe_1", shut, "need_stopper"},
      {Step::kBlankOff, "tree_root", shut, "need_cutoff"},
      {Step::kBlankOff, "tree_root", cut, ""},
      {Step::kBlankOff, "cooking_ring_glow", hot, ""},
      {Step::kCoolBurner, "pipe_1", hot, ""},
      {Step::kCoolBurner, "wrench", hot, ""},
      {Step::kOther, "cooking_ring_glow", hot, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClickPrompt(c.step, c.item, c.state), c.prompt)
        << c.item << " in step " << static_cast<int>(c.step);
}

TEST(KitchenAbRulesTest, TheHintPointsAtTheNextThingToDo) {
  EXPECT_EQ(HintWater({}), "kettle");
  EXPECT_EQ(HintWater({.kettle_taken = true}), "water");
  EXPECT_EQ(HintWater({.kettle_taken = true, .kettle_full = true}), "wrench");
  // With the burner off the hint goes to the wrench although kettle_full is false: water is wanted
  // only while the ring is still hot.
  EXPECT_EQ(HintWater({.burner_off = true, .kettle_taken = true}), "wrench");
  EXPECT_EQ(HintWater({.burner_off = true, .kettle_taken = true, .wrench_taken = true}), "pipe_2");
  EXPECT_EQ(HintSteam({}), "kitchen_knife");
  EXPECT_EQ(HintSteam({.knife_taken = true}), "tree_root");
  EXPECT_EQ(HintSteam({.knife_taken = true, .stopper_held = true}), "pipe_1");
}

TEST(KitchenAbRulesTest, TheSteamFadesWithinTwoSecondsOfThePlugAndStaysGone) {
  // The last argument says whether the pipe is plugged. While it is false the factor stays 1,
  // however far the clock has run past the second argument.
  EXPECT_DOUBLE_EQ(SteamFactor(50, 0, false), 1);
  EXPECT_DOUBLE_EQ(SteamFactor(10, 10, true), 1);
  // The fade is linear over two seconds: plugged at 10, the factor at 11 is 1 - 1/2 = 0.5, at 12
  // it is 0, and later times are held at 0 rather than going negative.
  EXPECT_DOUBLE_EQ(SteamFactor(11, 10, true), 0.5);
  EXPECT_DOUBLE_EQ(SteamFactor(12, 10, true), 0);
  EXPECT_DOUBLE_EQ(SteamFactor(100, 10, true), 0);
  // Samples the layer's alpha over ten seconds. At full steam it stays between 0.5 and 1, and a
  // factor of 0 blanks it at every moment.
  for (double t = 0; t < 10; t += 0.37) {
    EXPECT_LE(LayerAlpha(t, 1.9, 1), 1);
    EXPECT_GE(LayerAlpha(t, 1.9, 1), 0.5);
    EXPECT_DOUBLE_EQ(LayerAlpha(t, 1.9, 0), 0);
  }
}

}  // namespace
}  // namespace scenes::kitchen_ab

namespace stage {
namespace {

// All of these are laid at the same point, so they overlap, and the tests click them by name
// through the scene instead of by position.
constexpr const char* kItems[] = {"kitchen_knife", "kettle", "wrench",         "tree_root",
                                  "water",         "pipe_2", "pipe_1",         "cooking_ring_glow",
                                  "wrench_glow",   "chip",   "stopper_placed", "planks",
                                  "steam",         "fog_1",  "fog_2",          "fog_3",
                                  "proxy_steam",   "photo"};

// Starts each test at the cool_burner step, with the story text already clicked away.
class KitchenAbTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string layout = "<layout><items>";
    for (const char* item : kItems) {
      layout += "<item name=\"" + std::string(item) + "\" x=\"300\" y=\"200\"/>";
      WritePicture(std::string("scenes/kitchen_ab/main/") + item, 40, 40);
    }
    files.AddResource("scenes/kitchen_ab/layout.xml", layout + "</items></layout>");
    for (const char* sound :
         {"tube_leaking", "tube_steam", "knife_stroke", "stopper", "water_scoop", "burner_steam", "wrench"})
      WriteSound(std::string("sfx/kitchen_ab/") + sound);
    WriteSound("ambients/water_drip");
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_4", 300, 200);
    RegisterScene("kitchen_ab", &scenes::kitchen_ab::Make);
    map("kitchen_ab");
    PlaySeconds(2);
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "cool_burner");
  }

  // Clicks the item and tells whether a remark began to drop; lets any remark rise and go first.
  bool Remarks(const char* item) {
    // Resetting the prompt first keeps a remark from an earlier click from being counted as the
    // answer to this one.
    ui::gPrompting.Init();
    CurrentScene()->OnMouseClick(item);
    return ui::gPrompting.animate || ui::gPrompting.showing;
  }
};

TEST_F(KitchenAbTest, TheBurnerBurnsOnlyUntilTheKettleCoolsIt) {
  Scene& scene = *CurrentScene();
  EXPECT_TRUE(Remarks("cooking_ring_glow"));
  scene.OnMouseClick("kettle");
  ui::gInventory.SetUsable("kettle");
  EXPECT_TRUE(scene.OnUse("kettle", "water"));
  // Filling the kettle at the water turns it into kettle_used, and it is under that name that it
  // cools the ring.
  ui::gInventory.SetUsable("kettle_used");
  EXPECT_TRUE(scene.OnUse("kettle_used", "cooking_ring_glow"));
  PlaySeconds(1.5);
  ASSERT_EQ(gSceneTasker.GetTaskLabel(), "turn_water_off");
  EXPECT_FALSE(Remarks("cooking_ring_glow")) << "a cooled burner is no longer too hot";
  EXPECT_TRUE(Remarks("pipe_2"));
  // The kettle is back where it stood, and stays there.
  EXPECT_TRUE(tessel::GetVisible("kettle"));
  // An index of 0 means the item is not in the inventory. The click below checks that the kettle,
  // once put back, cannot be picked up again.
  EXPECT_EQ(ui::gInventory.GetItemIndex("kettle"), 0);
  scene.OnMouseClick("kettle");
  EXPECT_EQ(ui::gInventory.GetItemIndex("kettle"), 0);
}

TEST_F(KitchenAbTest, AStopperPlacedEarlyEndsTheSteamStepAsSoonAsItBegins) {
  Scene& scene = *CurrentScene();
  scene.OnMouseClick("kitchen_knife");
  ui::gInventory.SetUsable("kitchen_knife");
  EXPECT_TRUE(scene.OnUse("kitchen_knife", "tree_root"));
  EXPECT_FALSE(tessel::GetVisible("chip"));
  // The stopper is used straight after the cut, with no pick-up click in between.
  ui::gInventory.SetUsable("stopper");
  EXPECT_TRUE(scene.OnUse("stopper", "pipe_1"));
  EXPECT_TRUE(tessel::GetVisible("stopper_placed"));
  // Longer than the two-second fade, so every steam layer has reached exactly 0 and can be
  // compared without a tolerance.
  PlaySeconds(2.5);
  for (const char* layer : {"steam", "fog_1", "fog_2", "fog_3"})
    EXPECT_EQ(tessel::GetAlpha(layer), 0) << layer;
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "cool_burner") << "the burner still comes first";

  // The wrench cannot be taken off the hot burner.
  scene.OnMouseClick("wrench");
  EXPECT_EQ(ui::gInventory.GetItemIndex("wrench"), 0);
  // The full kettle is put straight into the inventory, which skips the filling that another test
  // covers.
  ui::gInventory.AddItem("kettle_used");
  ui::gInventory.SetUsable("kettle_used");
  EXPECT_TRUE(scene.OnUse("kettle_used", "cooking_ring_glow"));
  PlayFrames(2);
  // The same click that failed on the hot burner now takes the wrench, which is then used to shut
  // off pipe_2.
  scene.OnMouseClick("wrench");
  ui::gInventory.SetUsable("wrench");
  EXPECT_TRUE(scene.OnUse("wrench", "pipe_2"));
  PlaySeconds(1);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "click_to_continue")
      << "the plugged pipe ends its step at once: the outro";
}

TEST_F(KitchenAbTest, AnyOtherPairStaysInHand) {
  Scene& scene = *CurrentScene();
  ui::gInventory.AddItem("wrench");
  ui::gInventory.SetUsable("wrench");
  // OnUse returns false for a pair it does not know, and also when there is no target at all, and
  // the item remains in hand.
  EXPECT_FALSE(scene.OnUse("wrench", "tree_root"));
  EXPECT_FALSE(scene.OnUse("wrench", std::nullopt));
  EXPECT_EQ(ui::gInventory.itemUsable(), "wrench");
  ui::gInventory.AddItem("kettle");
  ui::gInventory.SetUsable("kettle");
  // True here means the pair was answered, not that the item was used up: the empty kettle only
  // earns a remark and stays in hand.
  EXPECT_TRUE(scene.OnUse("kettle", "cooking_ring_glow"));
  EXPECT_TRUE(ui::gPrompting.animate) << "no water";
  EXPECT_EQ(ui::gInventory.itemUsable(), "kettle");
}

}  // namespace
}  // namespace stage
