/*
 * Tests the dialog that presents a reward, from the grant to the end of its fade-out.
 * UsefulItemDialog puts the item into the inventory and leaves the dialog pending, Show fades it
 * in, and a tap after that fades it out. CheckDone is what a waiting task polls, so it has to stay
 * false from the grant until the window is hidden again.
 */
#include "interface/interface_usefulitem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/game_common.h"
#include "interface/interface_inventory.h"
#include "support/inventory_panel_fixture.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

using Items = std::vector<std::string>;

class UsefulItemTest : public testing::InventoryPanelTest {
 protected:
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
  static std::string Label(std::string_view item) { return tessel::GetProperty(item, "text").AsString(); }
  static engine::Color Colour(std::string_view item) { return tessel::gSDK::GetObject(item)->fill; }
};

TEST_F(UsefulItemTest, TheRewardIsInTheInventoryAtOnceAndTheDialogTakesAClickOnlyOnceItIsShown) {
  BuildPanel({.usefulItem = "valve"});
  EXPECT_FALSE(Visible("usefulitem_window"));
  EXPECT_TRUE(gUsefulItem.CheckDone());

  // The grant alone shows nothing: the item is in the inventory while the window stays hidden
  // until Show.
  UsefulItemDialog("valve");
  EXPECT_EQ(gInventory.items(), (Items{"valve"}));
  EXPECT_FALSE(gUsefulItem.CheckDone()) << "the waiting task may not end before the player saw it";
  EXPECT_FALSE(Visible("usefulitem_window"));

  gUsefulItem.Show(true);
  EXPECT_TRUE(Visible("usefulitem_window"));
  StepSeconds(0.4);
  Tap(100, 600);  // during the fade-in: taken, and nothing happens
  EXPECT_TRUE(sceneClicks.empty());
  EXPECT_FALSE(gUsefulItem.listen());
  // 0.8 s after Show the fade-in is over, and only now does the dialog listen for the closing tap.
  StepSeconds(0.4);
  EXPECT_TRUE(gUsefulItem.listen());
  EXPECT_FLOAT_EQ(tessel::GetAlpha("usefulitem_window"), 1);

  Tap(512, 350);  // on the dialog itself: the backdrop beneath takes it
  EXPECT_FALSE(gUsefulItem.listen());
  StepSeconds(0.5);
  // A tap during the fade-out must neither reach the scene nor end the dialog early; 0.85 s after
  // the closing tap it is done.
  Tap(100, 600);
  EXPECT_FALSE(gUsefulItem.CheckDone()) << "still fading out";
  StepSeconds(0.35);
  EXPECT_TRUE(gUsefulItem.CheckDone());
  EXPECT_FALSE(Visible("usefulitem_window"));
  EXPECT_TRUE(sceneClicks.empty());
}

TEST_F(UsefulItemTest, NoRewardIsGrantedWhilePausedOrWithoutAnItem) {
  BuildPanel({.usefulItem = "valve"});
  tessel::PauseGame(true);
  UsefulItemDialog("valve");
  // The pause is lifted first, so the second call can fail only because of its empty name.
  tessel::PauseGame(false);
  UsefulItemDialog("");
  EXPECT_TRUE(gInventory.items().empty());
  EXPECT_TRUE(gUsefulItem.CheckDone());
}

TEST_F(UsefulItemTest, TheDialogShowsThePictureTheCaptionAndTheItemsName) {
  BuildPanel({.usefulItem = "valve"});
  // d = 40 on a 4:3 screen; pictures stand by their centres.
  EXPECT_EQ(At("usefulitem_dialog_background"), std::make_pair(313.f + 200, 213.f + 150));
  // Corner plus half the picture's size, which puts the centre at x 512, the middle of the 1024
  // wide screen.
  EXPECT_EQ(At("useful_item"), std::make_pair(448.f + 64, 280.f + 64));
  EXPECT_EQ(At("usefulitem_useful_window"), std::make_pair(512.f, 464.f));
  EXPECT_EQ(At("item_valve_useful_window"), std::make_pair(512.f, 496.f));
  EXPECT_FLOAT_EQ(tessel::GetAlpha("usefulitem_fade"), 0.6f);
  EXPECT_EQ(Colour("usefulitem_fade"), BlackColor) << "the backdrop darkens the scene";
  for (const char* text : {"usefulitem_text", "usefulitem_text_shadow"})
    EXPECT_EQ(Label(text), "A useful item");
  for (const char* text : {"item_valve_text", "item_valve_text_shadow"}) EXPECT_EQ(Label(text), "Valve");
  EXPECT_EQ(Colour("usefulitem_text"), BlackColor);
  EXPECT_EQ(Colour("usefulitem_text_shadow"), TaskListColor);
  EXPECT_EQ(Colour("item_valve_text"), BlackColor);
  EXPECT_EQ(Colour("item_valve_text_shadow"), WhiteColor);
}

TEST_F(UsefulItemTest, ASceneWithoutARewardHasNoDialog) {
  BuildPanel();
  EXPECT_FALSE(tessel::IsItemExists("usefulitem_window"));
  // Init must cope with the absent dialog without adding a line to the log.
  const std::size_t logged = log.lines().size();
  gUsefulItem.Init();
  EXPECT_EQ(log.lines().size(), logged);
  // A dialog shown where there is none would keep its waiting task from ever ending.
  gUsefulItem.Enable(true);
  gUsefulItem.Show(true);
  EXPECT_TRUE(gUsefulItem.CheckDone());
}

}  // namespace
}  // namespace ui
