#include "interface/interface_inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_cursor.h"
#include "interface/inventory_panel.h"
#include "state/game_saveload.h"
#include "state/game_state.h"
#include "support/inventory_panel_fixture.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace ui {
namespace {

using Items = std::vector<std::string>;

class InventoryTest : public testing::InventoryPanelTest {
 protected:
  // The icons that the six slots show, by item name ("emptyslot" for an empty one).
  static Items Shown() {
    Items shown;
    for (int slot = 1; slot <= 6; ++slot) {
      const int frame = ShownFrame("itemlist_item_" + std::to_string(slot));
      shown.push_back(kIconItems[static_cast<std::size_t>(frame)]);
    }
    return shown;
  }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
  static std::pair<float, float> Plus(std::pair<float, float> a, float dx, float dy) {
    return {a.first + dx, a.second + dy};
  }
  static std::string Label(std::string_view item) { return tessel::GetProperty(item, "text").AsString(); }

  const Items eight = {"valve", "lamp", "gloves", "goggles", "key", "rope", "oilcan", "ticket"};
};

TEST_F(InventoryTest, ASeventhEntryScrollsTheViewAndTheArrowsFollowIt) {
  BuildPanel();
  for (const char* item : {"valve", "lamp", "gloves", "goggles", "key", "rope"}) gInventory.AddItem(item);
  EXPECT_FALSE(Visible("itemlist_prev"));
  EXPECT_FALSE(Visible("itemlist_next"));
  gInventory.Scroll(1);  // six entries all fit
  EXPECT_EQ(gInventory.slotShift(), 0);

  const InventoryPlace place = gInventory.AddItem("oilcan");
  EXPECT_EQ(place.count, 7);
  EXPECT_EQ(place.slot, 6);
  EXPECT_EQ(Shown(), (Items{"lamp", "gloves", "goggles", "key", "rope", "oilcan"}));
  EXPECT_TRUE(Visible("itemlist_prev"));
  EXPECT_FALSE(Visible("itemlist_next"));
  gInventory.Next();  // at the end already
  EXPECT_EQ(gInventory.slotShift(), 1);

  Tap(428, 76);  // the back arrow
  EXPECT_EQ(Shown(), (Items{"valve", "lamp", "gloves", "goggles", "key", "rope"}));
  EXPECT_FALSE(Visible("itemlist_prev"));
  EXPECT_TRUE(Visible("itemlist_next"));
  gInventory.Prev();  // at the start already
  EXPECT_EQ(gInventory.slotShift(), 0);
}

TEST_F(InventoryTest, ARemovalPullsTheViewBackOnlyWhenTheListGotTooShortForIt) {
  BuildPanel();
  struct Case {
    int back;  // Prev presses after filling
    std::string removed;
    int shift;
  };
  for (const Case& c :
       {Case{0, "valve", 1}, Case{0, "ticket", 1}, Case{1, "valve", 1}, Case{0, "pliers", 2}}) {
    gInventory.Init();
    gInventory.AddItems(eight);
    for (int i = 0; i < c.back; ++i) gInventory.Prev();
    gInventory.RemoveItem(c.removed);
    EXPECT_EQ(gInventory.slotShift(), c.shift) << c.removed << " after " << c.back;
    EXPECT_EQ(gInventory.GetItemBySlot(6), gInventory.items()[static_cast<std::size_t>(c.shift + 5)]);
  }
  gInventory.RemoveItems({"lamp", "gloves", "goggles"});  // from eight to five
  EXPECT_EQ(gInventory.slotShift(), 0);
  EXPECT_EQ(Shown(), (Items{"valve", "key", "rope", "oilcan", "ticket", "emptyslot"}));
}

TEST_F(InventoryTest, AnItemTakenFromItsSlotFollowsThePointerUntilItIsDropped) {
  BuildPanel();
  gInventory.AddItems({"valve", "lamp"});
  ASSERT_TRUE(tessel::TGameWindow.multitouchListening());

  TapAt(SlotPoint(2));
  EXPECT_EQ(gInventory.itemUsable(), "lamp");
  EXPECT_EQ(gCursor.Get(), gCursor.type.GRAB);
  EXPECT_FALSE(tessel::TGameWindow.multitouchListening()) << "no pinch while an item is held";
  EXPECT_TRUE(Visible("inventory_cursor"));
  EXPECT_EQ(ShownFrame("inventory_cursor"), IconFrameOf("lamp"));
  EXPECT_TRUE(Visible("item_selection"));
  EXPECT_EQ(At("item_selection"), At("itemlist_item_2"));
  EXPECT_TRUE(Visible("inventory_text_window"));
  EXPECT_EQ(Label("inventory_text"), "Lamp");
  EXPECT_EQ(At("inventory_text_window"), Plus(At("itemlist_item_2"), 420, 46));

  for (const engine::Point p : {engine::Point{600, 400}, engine::Point{650, 420}}) {
    Hover(p.x, p.y);
    Step();
    EXPECT_EQ(At("inventory_cursor"), Plus(At(p), -9, -9));
  }
  EXPECT_EQ(At("inventory_text_window"), Plus(At("itemlist_item_2"), 420, 46)) << "the tip stays by its slot";

  TapAt(SlotPoint(5));  // any slot releases, an empty one too
  EXPECT_EQ(gInventory.itemUsable(), "");
  EXPECT_EQ(gInventory.items(), (Items{"valve", "lamp"}));
  EXPECT_EQ(Shown()[1], "lamp");
  EXPECT_FALSE(Visible("inventory_cursor"));
  EXPECT_FALSE(Visible("item_selection"));
  EXPECT_FALSE(Visible("inventory_text_window"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);
  EXPECT_TRUE(tessel::TGameWindow.multitouchListening());
  EXPECT_TRUE(uses.empty());

  TapAt(SlotPoint(1));
  TapAt(StripPoint());  // the strip's background drops it too
  EXPECT_EQ(gInventory.itemUsable(), "");

  gInventory.PickItem("valve");
  gInventory.PickItem("lamp");  // the hand is full
  EXPECT_EQ(gInventory.itemUsable(), "valve");
  gInventory.DropItem();
  tessel::TGameWindow.multitouchEnable(false);
  gInventory.DropItem();  // an empty hand leaves the pinch switch alone
  EXPECT_FALSE(tessel::TGameWindow.multitouchListening());
}

TEST_F(InventoryTest, TheHandsHoldOnThePinchNeitherEndsNorOutlastsADialogs) {
  BuildPanel();
  gInventory.AddItem("valve");
  const auto listening = [] { return tessel::TGameWindow.multitouchListening(); };
  // Taken while the pause's dialog fades out with the pinch off, dropped after it has gone: a zoomed view
  // must still pinch back to the whole room.
  tessel::TGameWindow.multitouchEnable(false);
  TapAt(SlotPoint(1));
  tessel::TGameWindow.multitouchEnable(true);
  EXPECT_FALSE(listening()) << "no pinch while the item is held, whatever the dialog did";
  TapAt(SlotPoint(1));
  EXPECT_TRUE(listening());

  // Dropped while a dialog is up: the dialog's switch still holds.
  TapAt(SlotPoint(1));
  tessel::TGameWindow.multitouchEnable(false);
  gInventory.DropItem();
  EXPECT_FALSE(listening());
  tessel::TGameWindow.multitouchEnable(true);
  EXPECT_TRUE(listening());

  // A new inventory empties the hand and lets the pinch go.
  TapAt(SlotPoint(1));
  gInventory.Init();
  EXPECT_TRUE(listening());
}

TEST_F(InventoryTest, TheHeldIconStaysParkedOnTouchBuilds) {
  BuildPanel({.desktop = false});
  gInventory.AddItem("valve");
  TapAt(SlotPoint(1));
  ASSERT_EQ(gInventory.itemUsable(), "valve");
  const auto parked = At("inventory_cursor");
  Tap(600, 400);
  Step();
  EXPECT_EQ(At("inventory_cursor"), parked);
}

TEST_F(InventoryTest, HoverOverASlotShowsTheFrameTheHandAndTheTipOfTheItemsType) {
  BuildPanel();
  gInventory.AddItems({"valve", "coin_type_25"});
  Hover(SlotPoint(2).x, SlotPoint(2).y);
  EXPECT_TRUE(Visible("item_selection"));
  EXPECT_EQ(At("item_selection"), At("itemlist_item_2"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.PICKUP);
  EXPECT_TRUE(gInventory.showTips());
  EXPECT_EQ(Label("inventory_text"), "Coin");
  EXPECT_EQ(Label("inventory_text_shadow"), "Coin");

  Hover(SlotPoint(3).x, SlotPoint(3).y);  // an empty slot
  EXPECT_FALSE(Visible("item_selection"));
  EXPECT_FALSE(gInventory.showTips());
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);

  // Locked: the tip, but neither the frame nor the hand, and clicks do nothing.
  gInventory.Lock(true);
  Hover(SlotPoint(1).x, SlotPoint(1).y);
  EXPECT_TRUE(gInventory.showTips());
  EXPECT_EQ(Label("inventory_text"), "Valve");
  EXPECT_FALSE(Visible("item_selection"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);
  TapAt(SlotPoint(1));
  EXPECT_EQ(gInventory.itemUsable(), "");
  EXPECT_EQ(gInventory.OnSlotClick("itemlist_item_1"), false);
}

TEST_F(InventoryTest, ToolableItemsGoIntoTheToolSlotAndComeBackFromIt) {
  BuildPanel();
  gInventory.AddItem("valve");
  gInventory.AddItem("gloves", true);
  gInventory.AddItem("goggles", true);

  TapAt(SlotPoint(2));  // empty hand: straight into the tool slot
  EXPECT_EQ(gInventory.toolItem(), "gloves");
  EXPECT_EQ(gInventory.itemUsable(), "");
  EXPECT_EQ(gInventory.items(), (Items{"valve", "goggles"}));
  EXPECT_FALSE(gInventory.showTips());
  EXPECT_EQ(ShownFrame("tool_icon"), IconFrameOf("gloves"));
  StepSeconds(0.3);
  EXPECT_EQ(tessel::GetAlpha("joy_icon"), 0);

  TapAt(SlotPoint(2));  // another tool: the old one goes back to the end of the list
  EXPECT_EQ(gInventory.toolItem(), "goggles");
  EXPECT_EQ(gInventory.items(), (Items{"valve", "gloves"}));
  EXPECT_TRUE(gInventory.IsItemToolable("gloves"));

  TapAt(SlotPoint(5));  // an empty slot with an empty hand takes the tool off
  EXPECT_EQ(gInventory.toolItem(), "");
  EXPECT_EQ(gInventory.items(), (Items{"valve", "gloves", "goggles"}));
  EXPECT_EQ(ShownFrame("tool_icon"), IconFrameOf("emptyslot"));
  StepSeconds(0.3);
  EXPECT_EQ(tessel::GetAlpha("joy_icon"), 1);
  EXPECT_EQ(uses, (std::vector<testing::SceneUse>{{"gloves", {}}, {"goggles", {}}, {"", {}}}));

  // Through the ring (the click passes the tool icon and the joy icon over it).
  gInventory.PickItem("valve");
  TapAt(RingPoint());
  EXPECT_EQ(gInventory.itemUsable(), "valve") << "not toolable";
  EXPECT_EQ(gInventory.toolItem(), "");
  gInventory.DropItem();
  gInventory.PickItem("goggles");
  TapAt(RingPoint());
  EXPECT_EQ(gInventory.toolItem(), "goggles");
  EXPECT_EQ(gInventory.itemUsable(), "");
  EXPECT_EQ(uses.back(), (testing::SceneUse{"goggles", {}}));

  gInventory.Lock(true);
  EXPECT_FALSE(gInventory.ToolItem());
  gInventory.DropToolItem();
  EXPECT_EQ(gInventory.toolItem(), "goggles");
  gInventory.Lock(false);
  gInventory.DropToolItem();  // spent by the scene: not back in the list
  EXPECT_EQ(gInventory.toolItem(), "");
  EXPECT_EQ(gInventory.GetItemIndex("goggles"), 0);
}

TEST_F(InventoryTest, TheSlotsBeneathTheWordListTakeNeitherClicksNorHover) {
  BuildPanel();
  gInventory.AddItem("valve");
  // A word of the list, lying over slot 1 while the list is down; it does not use the click.
  AddToGroup(tessel::RectItem({.name = "wordlist_item_1", .x = 438, .y = 26, .w = 64, .h = 64}),
             "ingame_menu");
  gShowInventory = false;

  Hover(SlotPoint(1).x, SlotPoint(1).y);
  EXPECT_FALSE(Visible("item_selection"));
  EXPECT_FALSE(gInventory.showTips());
  TapAt(SlotPoint(1));
  EXPECT_EQ(sceneClicks, (Items{"wordlist_item_1", "inventory_background"})) << "the slot did not take it";
  EXPECT_EQ(gInventory.itemUsable(), "") << "nothing may be taken in hand unseen";
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);

  // The list slid away: the slot is in view again.
  tessel::EnableWindow("wordlist_item_1", false);
  gShowInventory = true;
  TapAt(SlotPoint(1));
  EXPECT_EQ(gInventory.itemUsable(), "valve");
}

TEST_F(InventoryTest, AnItemWithoutAnIconShowsTheFallbackWithAWarning) {
  BuildPanel();
  gInventory.AddItem("mystery");
  EXPECT_EQ(Shown()[0], "noicon");
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "WARNING: icon not found: mystery"), 1);
}

TEST_F(InventoryTest, WithoutThePanelTheListStillWorks) {
  gInventory.Init();
  gInventory.AddItems({"valve", "lamp"});
  gInventory.PickItem("lamp");
  gInventory.DropItem();
  gInventory.RemoveItem("valve");
  EXPECT_EQ(gInventory.items(), (Items{"lamp"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(InventoryTest, TheGameDataStoresTheListWithTheHeldItemButWithoutTheTool) {
  BuildPanel();
  gInventory.AddItems({"valve", "lamp", "gloves"});
  gInventory.SetItemToolable("gloves", true);
  TapAt(SlotPoint(3));  // equipped
  TapAt(SlotPoint(2));  // held
  ASSERT_EQ(gInventory.itemUsable(), "lamp");
  state::PushInventory();
  EXPECT_TRUE(gInventory.items().empty());
  EXPECT_EQ(state::gGameState.Get<Items>(state::kLightInventory), (Items{"valve", "lamp"}));

  gInventory.Init();
  state::PopInventory();
  EXPECT_EQ(Shown(), (Items{"valve", "lamp", "emptyslot", "emptyslot", "emptyslot", "emptyslot"}));

  // Taking a scrolled list and adding a short one without a new scene (loading a game in the menu)
  // shows the whole short list.
  gInventory.AddItems(eight);
  state::PushInventory();
  state::gGameState.Set(state::kLightInventory, Items{"key", "rope", "ticket"});
  state::PopInventory();
  EXPECT_EQ(Shown(), (Items{"key", "rope", "ticket", "emptyslot", "emptyslot", "emptyslot"}));
  EXPECT_FALSE(Visible("itemlist_prev"));
  EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "gInventory.Update error"), 0);
  state::gGameState = state::GameState{};
}

TEST_F(InventoryTest, TheListKeepsItsOrderAndFindsEntriesBySlotAndName) {
  gInventory.Init();
  gInventory.AddItems({"valve", "lamp", "valve"});
  gInventory.CheckItems(Items{"lamp", "rope"});  // only the new one
  gInventory.CheckItems("rope");
  EXPECT_EQ(gInventory.items(), (Items{"valve", "lamp", "valve", "rope"}));
  EXPECT_EQ(gInventory.GetItemIndex("valve"), 1);
  EXPECT_EQ(gInventory.GetItemIndex("pliers"), 0);
  EXPECT_EQ(gInventory.GetItemBySlot(4), "rope");
  EXPECT_EQ(gInventory.GetItemBySlot(5), std::nullopt);
  EXPECT_EQ(gInventory.GetItemBySlot(0), std::nullopt);
  EXPECT_EQ(gInventory.GetSlotByItemType("lamp"), 2);
  EXPECT_EQ(Inventory::GetSlotByItem("itemlist_item_6"), 6);
  EXPECT_EQ(Inventory::GetSlotByItem("itemlist_item_7"), 0);
  EXPECT_EQ(gInventory.OnSlotClick("itemlist_item_x"), false);
  EXPECT_EQ(gInventory.OnSlotClick("itemlist_item_5"), std::nullopt) << "an empty slot";
  gInventory.SetItemToolable("rope", true);
  gInventory.AddItem("rope");  // added again without the flag
  EXPECT_FALSE(gInventory.IsItemToolable("rope"));
}

}  // namespace
}  // namespace ui
