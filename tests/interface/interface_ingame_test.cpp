/*
 * Builds the in-game panel for both worlds and checks the resulting display tree: parents,
 * positions, picture sizes, texts and drawing order. Further tests drive the built panel through
 * its switches, its slot counters and taps at screen points. The tests look items up by name in
 * one global registry and share global state such as gInventory, the hooks and the scene flags.
 * Hooks have to be installed before the panel is built, because the conversation window asks for
 * its place during building.
 */
#include "interface/interface_ingame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/game_common.h"
#include "interface/interface_hooks.h"
#include "interface/interface_inventory.h"
#include "state/scene_flags.h"
#include "support/panel_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Returns the names in the group's own child order, which is what the back-to-front checks
// compare. The name must belong to an existing group: the lookup result is cast and dereferenced
// without a check.
std::vector<std::string> ChildNames(std::string_view group) {
  std::vector<std::string> names;
  const auto* object = static_cast<const engine::Group*>(tessel::gSDK::GetObject(group));
  for (const auto& child : object->children()) names.push_back(child->name);
  return names;
}

// Gives "" both for an unknown item and for one without a parent, so calls can be nested to climb
// several levels. Comparing two results therefore proves something only when the names exist.
std::string ParentName(std::string_view item) {
  const engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  return object && object->parent() ? object->parent()->name : "";
}

// The parameter is the abandoned flag: true builds the panel of the abandoned world, false that of
// the light one.
class PanelTreeTest : public testing::PanelTest, public ::testing::WithParamInterface<bool> {};

// A picture or a sprite: its group and its top-left corner there.
struct Placed {
  // An empty parent means that the loop skips the parent check for this entry, not that the item
  // has no parent.
  std::string name, parent;
  float x, y;
  bool fromPanelFolder;
};

TEST_P(PanelTreeTest, EveryPictureStandsInItsGroupAtItsPlaceFromTheFolderOfTheWorld) {
  const bool abandoned = GetParam();
  BuildPanel(abandoned);
  // Pictures from the two worlds' folders are told apart by width alone, so this side stands for
  // the folder that the picture must have come from.
  const float side = abandoned ? kAbandonedPanelSide : kLightPanelSide;
  // Positions are relative to the parent group. The slots stand 74 apart, so the sixth begins at
  // 18 + 74 * 5 = 388. Entries marked false do not have their width compared with the folder's
  // side.
  const Placed pictures[] = {
      {"sprs_group_bg", "sprs_group", 313, 87, false},
      {"tasklist_background", "ingame_menu", 76, 6, true},
      {"inventory_background", "ingame_menu", 367, 6, true},
      {"rim_tasklist", "ingame_menu", 77, 6, true},
      {"rim_inventory", "ingame_menu", 345, 6, true},
      {"character_ring", "ingame_menu", 291, 0, true},
      {"joy_icon", "ingame_menu", 303, 16, true},
      {"tool_icon", "ingame_menu", 315, 27, false},
      {"itemlist_item_1", "", 18, 18, false},
      {"itemlist_item_6", "", 18 + 74 * 5, 18, false},
      {"item_selection", "inventory_itemlist", 8, 8, true},
      {"word_list_background", "inventory_wordlist", 77, 6, true},
      {"rim_word_list", "inventory_wordlist", 53, 6, true},
      {"word_list_tail_ring", "inventory_wordlist", 618, 0, true},
      {"word_counter_ring", "word_counter", 0, 0, true},
      {"billet_menu", "", 910, 88, true},
      {"ingame_pause", "", 908, 0, true},
      {"billet_hint", "", 6, 88, true},
      {"inventory_hint", "hint_window", 2, 0, true},
      {"star_container", "hint_window", 17, 14, true},
      {"hint_button", "hint_window", 17, 14, true},
      {"inventory_cursor", "inventory_cursor_window", 999, 999, false},
  };
  for (const Placed& picture : pictures) {
    SCOPED_TRACE(picture.name);
    if (!picture.parent.empty()) {
      EXPECT_EQ(ParentName(picture.name), picture.parent);
    }
    EXPECT_EQ(TopLeft(picture.name).x, picture.x);
    EXPECT_EQ(TopLeft(picture.name).y, picture.y);
    if (picture.fromPanelFolder) {
      EXPECT_EQ(tessel::GetSize(picture.name).width, side);
    }
  }
  // The width on screen is the picture's own width times its scale; only the product has to be 64.
  EXPECT_EQ(Item("inventory_cursor").width() * Item("inventory_cursor").xScale, 64);
  // The slots' group has a generated name, so only its prefix can be tested. The next check shows
  // that the first and the last slot share that group.
  EXPECT_THAT(ParentName("itemlist_item_1"), StartsWith("group_"));
  EXPECT_EQ(ParentName("itemlist_item_1"), ParentName("itemlist_item_6"));
  // One level more on the left than on the right: the group around billet_menu is a sibling of
  // pause_button.
  EXPECT_EQ(ParentName(ParentName("billet_menu")),
            ParentName("pause_button"));  // the plate has its own group

  struct At {
    std::string name;
    float x, y;
  };
  // Groups by their origin, buttons and texts by their centre (texts within their half-pixel snap); the
  // configuration moves the plates' texts 2 down and the italic face 1 down.
  const At origins[] = {{"inventory_itemlist", 420, 8}, {"inventory_wordlist", 291, 0},
                        {"word_list", 150, 10},         {"inventory_text_window", 999, 999},
                        {"itemlist_prev", 0, 52},       {"itemlist_next", 470, 52},
                        {"pause_button", 964, 58}};
  for (const At& at : origins) {
    SCOPED_TRACE(at.name);
    EXPECT_EQ(Item(at.name).x, at.x);
    EXPECT_EQ(Item(at.name).y, at.y);
  }
  // The words run in three columns, 512 / 3 apart, and in rows 49 apart. Word 5 is therefore the
  // second word of the second row: x = 40 + 170.67, y = 24.5 + 49 = 73.5. A shadow stands 1 right
  // of its text and 1 below it.
  const At texts[] = {{"task_description", 206, 58},
                      {"story_text", 660, 58},
                      {"spoor_count", 356, 127},
                      {"item_counter_1", 67, 82},
                      {"item_counter_6", 67 + 74 * 5, 82},
                      {"inventory_text", 0, 0},
                      {"inventory_text_shadow", 1, 1},
                      {"wordlist_item_1", 40, 24.5},
                      {"wordlist_item_3", 40 + 2 * 512.f / 3, 24.5},
                      {"wordlist_item_5", 40 + 512.f / 3, 73.5},
                      {"word_counter_text", 57, 60},
                      {"word_counter_text_shadow", 58, 61}};
  for (const At& at : texts) {
    SCOPED_TRACE(at.name);
    EXPECT_NEAR(Item(at.name).x, at.x, 0.5);
    EXPECT_NEAR(Item(at.name).y, at.y, 0.5);
  }
  // The texts as built, before any count or word has been put into them.
  EXPECT_EQ(Label("spoor_count"), "0");
  EXPECT_EQ(Label("wordlist_item_4"), "-");
  EXPECT_EQ(Item("story_text").fill, abandoned ? LightTextColor : WordListColor);
  // The slot counters are read on the strip of the world: dark on the light one, light on the dark one.
  EXPECT_EQ(Item("item_counter_1").fill, abandoned ? TaskListColor : WordListColor);
}

INSTANTIATE_TEST_SUITE_P(BothWorlds, PanelTreeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Abandoned" : "Light"; });

using PanelTest = testing::PanelTest;

TEST_F(PanelTest, ThePanelLaysItsPiecesBackToFrontWithTheProxyLayerOnTop) {
  // Has to be set before InGameInterface runs, since the place is read while the conversation
  // window is being built.
  Hooks().characterPlace = [](const std::string&) {
    return CharacterPlace{.x = 20, .y = 30, .fx = 300, .fy = 500};
  };
  // The tree is built here without BuildPanel, so the test sets the world flag and makes the root
  // window itself.
  state::gSceneAbandoned = false;
  BuildRootWindow();
  // These pictures must exist before the panel is built: the reward dialog with its lamp, and the
  // photo dialog with photo 1, which belongs to locker_room_ab.
  for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/lamp",
                              "interface/photos/photo_dialog", "interface/photos/photo_1"}) {
    WritePicture(picture);
  }
  AddToScene(InGameInterface("lamp", "clown", "locker_room_ab"));  // a scene with a reward and a photo

  // ElementsAre compares the whole list in order, so an additional, absent or swapped child fails.
  // Later children are drawn over earlier ones.
  EXPECT_THAT(
      ChildNames("ingame_interface"),
      ElementsAre("usefulitem_window", "photo_window", "conversation_window", "ingame_menu", "proxy_menu"));
  EXPECT_THAT(
      ChildNames("ingame_menu"),
      ElementsAre("prompting_window", "sprs_group", "tasklist_background", "inventory_background",
                  "rim_tasklist", "rim_inventory", "character_ring", "joy_icon", "tool_icon",
                  "inventory_itemlist", "inventory_wordlist", StartsWith("group_"), "hint_window",
                  "task_description", "story_text", "inventory_text_window", "inventory_cursor_window"));
  EXPECT_THAT(ChildNames("conversation_window"), ElementsAre("character", "word_panel", "character_text"));
  // The hook's x and y place the character, its fx and fy the word panel. The text's centre
  // follows the panel: 300 + 249 = 549 and 500 + 75 = 575.
  EXPECT_EQ(TopLeft("character").x, 20);
  EXPECT_EQ(TopLeft("character").y, 30);
  EXPECT_EQ(TopLeft("word_panel").x, 300);
  EXPECT_EQ(TopLeft("word_panel").y, 500);
  EXPECT_NEAR(Item("character_text").x, 549, 0.5);
  EXPECT_NEAR(Item("character_text").y, 575, 0.5);  // with the italic face's offset

  // The proxy layer is the front child, so while it is idle it must be neither seen nor hit, or it
  // could take the taps meant for the pieces beneath it.
  const engine::DisplayObject& proxy = Item("proxy_menu");
  EXPECT_FALSE(proxy.visible);
  EXPECT_FALSE(proxy.hitTestable);
}

TEST_F(PanelTest, AConversationWindowNeedsACharacterAndItsPlace) {
  BuildPanel();
  EXPECT_FALSE(tessel::IsItemExists("conversation_window"));
  // The first tree has to go before the second is built, or lookups by name could find items of
  // the old one.
  RemoveRootWindow();

  // Unlike the case without a character, which needs no message, a named character without a place
  // has to be reported in the log by name.
  BuildPanel(false, "clown");  // nobody knows where the clown's window goes
  EXPECT_FALSE(tessel::IsItemExists("conversation_window"));
  EXPECT_THAT(log.lines(), Contains(HasSubstr("'clown'")));
}

TEST_F(PanelTest, ThePanelHangsFromTheTopOfTheScreenAndTheConversationFromTheDesignSpace) {
  // The metrics are global, so they are put back right after the build. The positions were fixed
  // during building and can still be checked afterwards.
  const tessel::ScreenMetrics saved = tessel::getScreen;
  // A content area 132 taller than the design space, its screen cut 40 from the top.
  tessel::getScreen.Update({1024, 900}, {0, 40}, 1024, 860);
  Hooks().characterPlace = [](const std::string&) { return CharacterPlace{}; };
  BuildPanel(false, "clown");
  tessel::getScreen = saved;
  // The 132 of additional height leaves 66 above the design space, so the panel's y is 40 - 66 =
  // -26. The conversation window is a child of the panel, and its 66 is counted from there.
  EXPECT_EQ(Item("ingame_interface").y, 40 - 66);
  EXPECT_EQ(Item("conversation_window").y, 66);
}

TEST_F(PanelTest, TheSwitchesShowAndHideTheirPartsOfThePanel) {
  BuildPanel();
  InGameEnableInventory(false);
  for (const char* hidden : {"character_ring", "rim_inventory", "inventory_background"}) {
    EXPECT_FALSE(Item(hidden).visible) << hidden;
  }
  EXPECT_TRUE(Item("rim_tasklist").visible);
  // The ring was hidden together with the inventory. Turning the inventory on again brings it back
  // although the task list is still off.
  InGameEnableTasklist(false);
  InGameEnableInventory(true);
  EXPECT_TRUE(Item("rim_inventory").visible);
  EXPECT_FALSE(Item("rim_tasklist").visible);
  EXPECT_FALSE(Item("tasklist_background").visible);
  EXPECT_TRUE(Item("character_ring").visible);  // the last switch decides the shared ring

  EnableItemList(false);
  EXPECT_FALSE(Item("inventory_itemlist").visible);
  // With a custom interface, a request to show the item list is ignored and the list stays as it
  // was, hidden here.
  state::gCustomInterface = true;
  EnableItemList(true);
  EXPECT_FALSE(Item("inventory_itemlist").visible);
}

TEST_F(PanelTest, SwitchingPartsThatAreNotThereOnlyTellsSo) {
  // No panel has been built, so the switch finds none of its items; it must log that and return.
  InGameEnableTasklist(true);
  EXPECT_THAT(log.lines(), Contains("EnableWindow: Unknown window name 'rim_tasklist'"));
}

TEST_F(PanelTest, TheSlotCountersShowFoundAndNeededOnlyWhileTheCountSearchRuns) {
  BuildPanel();
  gInventory.AddItem("coin");
  gInventory.AddItem("ring");
  // Called with an item's name, it gives that item's numbers: the coin in slot 1 reads "1/5", the
  // ring in slot 2 "2/5".
  const auto counts = [](const std::string& item) {
    return item == "coin" ? SlotCount{.found = 1, .need = 5} : SlotCount{.found = 2, .need = 5};
  };
  // Slot 4 holds no item. Its old text shows whether an update touches empty slots: it stays when
  // the search is off and is blanked when it is on.
  tessel::SetLabel("item_counter_4", "stale");
  UpdateItemList(false, counts);
  EXPECT_EQ(Label("item_counter_1"), "");
  EXPECT_EQ(Label("item_counter_4"), "stale");

  UpdateItemList(true, counts);
  EXPECT_EQ(Label("item_counter_1"), "1/5");
  EXPECT_EQ(Label("item_counter_2"), "2/5");
  EXPECT_EQ(Label("item_counter_4"), "");
}

TEST_F(PanelTest, ThePauseButtonPausesAndTheArrowsScrollTheInventory) {
  BuildPanel();
  for (const char* item : {"a", "b", "c", "d", "e", "f", "g", "h"})
    gInventory.InsertItem(item);  // two too many
  // InsertItem is followed by a single Update, which brings the view in line with the list: eight
  // entries in six slots give a shift of 8 - 6 = 2.
  gInventory.Update();
  // The centre of pause_button; the same button pauses and resumes.
  Tap(964, 58);
  EXPECT_TRUE(tessel::IsGamePaused());
  Tap(964, 58);
  EXPECT_FALSE(tessel::IsGamePaused());

  ASSERT_EQ(gInventory.slotShift(), 2);  // scrolled to the newest
  // The list's origin (420, 8) plus the arrow's place in it: itemlist_prev at (0, 52) is tapped at
  // (420, 60), itemlist_next at (470, 52) at (890, 60). A tap moves the view by one entry.
  Tap(420, 8 + 52);
  EXPECT_EQ(gInventory.slotShift(), 1);
  Tap(420 + 470, 8 + 52);
  EXPECT_EQ(gInventory.slotShift(), 2);
}

}  // namespace
}  // namespace ui
