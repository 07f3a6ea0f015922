/*
 * Builds the display tree of the in-game panel and switches its parts on and off later.
 * InGameInterface chooses the picture folder for the scene's world and hands it down to the
 * builders, which return finished windows that it stacks from back to front. After that no
 * pointers are kept: the switches and the counter refresh reach their items by name, so a name
 * given in a builder must match the one used in a switch. The arrows and counters work on the
 * shared gInventory, and the scene flags are read both while building and while switching.
 */
#include "interface/interface_ingame.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "interface/game_common.h"
#include "interface/game_messages.h"
#include "interface/ingame_layout.h"
#include "interface/interface_hooks.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_wordlist.h"
#include "interface/story_text.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace ui {
namespace {

using Object = std::unique_ptr<engine::DisplayObject>;

constexpr float kSlotPitch = 74;  // design pixels from one inventory slot to the next

Object Image(std::string name, std::string graphics, float x, float y) {
  return tessel::GameItem({.name = std::move(name), .graphics = std::move(graphics), .x = x, .y = y});
}

// Width and height stay unset unless a size is given; only the inventory cursor gives one, a
// square of 64.
Object Icon(std::string name, float x, float y, std::optional<float> size = {}) {
  return tessel::GameItem({.name = std::move(name),
                           .animation = std::string(inventory_panel::kIcons),
                           .w = size,
                           .h = size,
                           .x = x,
                           .y = y});
}

// The three pictures in the order up, down, over: the stem "circus" gives circus_up, circus_down
// and circus_over in the panel folder.
std::vector<std::string> ButtonImages(const std::string& panelFolder, const std::string& stem) {
  return {panelFolder + stem + "_up", panelFolder + stem + "_down", panelFolder + stem + "_over"};
}

// Both arrows differ only in name, pictures, x and the Inventory method they call. The method is
// kept as a member pointer and applied to gInventory at the click, so the button holds no
// inventory state of its own.
Object ScrollButton(const std::string& name, const std::string& panelFolder, const std::string& stem, float x,
                    void (Inventory::*scroll)()) {
  return tessel::Button({.name = name,
                         .graphics = ButtonImages(panelFolder, stem),
                         .command = game_common::ButtonCallback([scroll] { (gInventory.*scroll)(); }),
                         .x = x,
                         .y = 52});
}

Object PawPrintCounter() {
  // Read first: a call in the descriptor after its font makes the compiler warn falsely.
  const float y = 125 + game_common::TextOffset("billet");
  auto count = tessel::Text({.name = "spoor_count",
                             .label = "item_spoor",
                             .font = {.face = wordlistFont, .size = 16, .color = WordListColor},
                             .x = 356,
                             .y = y,
                             .w = 56,
                             .h = 22});
  // The background has a fixed path instead of the panel folder, so the counter looks the same in
  // both worlds. The group sits at (0, 0), which lets its children use the strip's coordinates
  // directly.
  return tessel::Window(
      {.name = "sprs_group",
       .x = 0,
       .y = 0,
       .children = {Image("sprs_group_bg", "interface/ingame/spoor_panel", 313, 87), std::move(count)}});
}

Object ItemList(const std::string& panelFolder) {
  // On the abandoned world's dark strip the counters take the plates' light colour.
  const engine::Color counterColor = state::gSceneAbandoned ? TaskListColor : WordListColor;
  // Gathered apart and put into two windows, so that all counters come after all icons in the
  // stacking order. They do overlap: counter 1 runs from x 67 to 115, while the icon of slot 2 is
  // placed at 92 and would otherwise cover its end.
  std::vector<Object> slots, counters;
  for (int i = 1; i <= gGameInterface.itemlistcount; ++i) {
    // Slots count from 1, so slot 1 has offset 0. Slot 3 has 74 * 2 = 148, which puts its icon at
    // x 166 and its counter at 215. The same numbers end the item names, and UpdateItemList finds
    // the counters by them.
    const float offset = kSlotPitch * static_cast<float>(i - 1);
    slots.push_back(Icon(std::string(gGameInterface.itemlistnames) + std::to_string(i), 18 + offset, 18));
    counters.push_back(tessel::Text({.name = std::string(gGameInterface.itemcounters) + std::to_string(i),
                                     .font = {.face = wordlistFont, .size = 18, .color = counterColor},
                                     .x = 67 + offset,
                                     .y = 82,
                                     .w = 48,
                                     .h = 32,
                                     .flags = tessel::kHAlignRight + tessel::kVAlignCenter}));
  }
  // The children's places are relative to this window, so moving or disabling it takes slots,
  // counters, arrows and selection along; EnableItemList relies on that. The selection frame is
  // last, to lie over the icon it marks.
  return tessel::Window(
      {.name = "inventory_itemlist",
       .x = 420,
       .y = 8,
       .w = 503,
       .h = 101,
       .children = {ScrollButton(std::string(gGameInterface.itemlistprev), panelFolder, "list_prev", 0,
                                 &Inventory::Prev),
                    tessel::Window({.children = std::move(slots)}),
                    tessel::Window({.children = std::move(counters)}),
                    ScrollButton(std::string(gGameInterface.itemlistnext), panelFolder, "list_next", 470,
                                 &Inventory::Next),
                    Image(std::string(gGameInterface.itemselection), panelFolder + "item_selection", 8, 8)}});
}

// The empty star has the same place as the button and comes just before it, so it lies behind and
// is what remains to be seen while the button is shrunk or faded out.
Object HintWindow(const std::string& panelFolder) {
  return tessel::Window(
      {.name = "hint_window",
       .x = 0,
       .y = 0,
       .children = {HintText("hint", 6, 88, panelFolder), Image("inventory_hint", panelFolder + "ring", 2, 0),
                    Image("star_container", panelFolder + "star_empty", 17, 14),
                    tessel::GameItem({.name = std::string(gGameInterface.hint),
                                      .animation = panelFolder + "hint",
                                      .x = 17,
                                      .y = 14})}});
}

// The tip is one text drawn twice: a black copy one pixel right and down, then the white one over
// it. The shadow has to stay first in the list, and whoever sets the text has to set both. The
// window starts at y 999, below the 768 pixels of the panel, so nothing shows until it is moved.
Object ItemTip() {
  const auto tip = [](std::string name, float at, engine::Color color) {
    return tessel::Text({.name = std::move(name),
                         .font = {.face = wordlistFont, .size = 18, .color = color},
                         .x = at,
                         .y = at,
                         .w = 256,
                         .h = 32});
  };
  const std::string text(gGameInterface.inventorytext);
  return tessel::Window({.name = text + "_window",
                         .x = 999,
                         .y = 999,
                         .children = {tip(text + "_shadow", 1, BlackColor), tip(text, 0, WhiteColor)}});
}

// The order of the children is the stacking order. Backgrounds come before their rims and the rims
// before the ring that covers their ends. The word list follows the item list because it slides
// over it, and the hint and pause rings follow the word list. The cursor window is last, so that a
// carried icon lies over the rest of the strip; its icon also waits at (999, 999), out of view.
Object Strip(const std::string& panelFolder) {
  const bool abandoned = state::gSceneAbandoned;
  // The hint ring and the tool ring cover the ends of the task list's 188 pixels: the words wrap within
  // what is seen between them.
  auto taskLabel = tessel::Text({.name = "task_description",
                                 .font = {.face = controlsFont, .size = 20, .color = TaskListColor},
                                 .x = 206,
                                 .y = 58,
                                 .w = 170,
                                 .h = gGameInterface.inventoryheight - 8});
  // The pause button's ring covers the right end of the story text's 512 pixels.
  auto storyText = tessel::Text({.name = "story_text",
                                 .font = {.face = messageFont,
                                          .size = kStoryTextSize,
                                          .color = abandoned ? LightTextColor : WordListColor,
                                          .offset = game_common::FontOffset("serifItalic")},
                                 .x = kStoryTextX,
                                 .y = kStoryTextY,
                                 .w = kStoryTextWidth,
                                 .h = gGameInterface.inventoryheight - 8});
  return tessel::Window(
      {.name = "ingame_menu",
       .x = 0,
       .y = 0,
       .children = {
           PromptingWindow(panelFolder), PawPrintCounter(),
           Image("tasklist_background", panelFolder + "tasklist_background", 76, 6),
           Image("inventory_background", panelFolder + "inventory_background", 367, 6),
           Image("rim_tasklist", panelFolder + "rim_tasklist", 77, 6),
           Image("rim_inventory", panelFolder + "rim_inventory", 345, 6),
           Image("character_ring", panelFolder + "ring", 291, 0),
           Image("joy_icon", panelFolder + "joy", 303, 16),
           Icon(std::string(gGameInterface.toolicon), 315, 27), ItemList(panelFolder),
           InGameWordList(panelFolder), InGamePause(panelFolder), HintWindow(panelFolder),
           std::move(taskLabel), std::move(storyText), ItemTip(),
           tessel::Window({.name = "inventory_cursor_window",
                           .x = 0,
                           .y = 0,
                           .children = {Icon(std::string(gGameInterface.inventorycursor), 999, 999, 64)}})}});
}

// The portrait and the word panel are placed apart by the hook. The character's name also picks
// the animation, as "characters/" plus the name.
Object ConversationWindow(const std::string& character) {
  const std::optional<CharacterPlace> place =
      Hooks().characterPlace ? Hooks().characterPlace(character) : std::nullopt;
  // Two cases end here: no hook is installed, or the hook has no place for this character. The
  // hook is tested before the call because calling an empty std::function throws. The caller
  // receives null instead of a window.
  if (!place) {
    engine::Log("InGameInterface: no conversation place for the character '{}'", character);
    return nullptr;
  }
  // The text is placed from the word panel's corner, not the portrait's: with fx 100 and fy 200 it
  // starts at (349, 274). A new place in the hook therefore moves panel and text together.
  auto text = tessel::Text({.name = "character_text",
                            .font = {.face = messageFont,
                                     .size = 20,
                                     .color = DarkTextColor,
                                     .offset = game_common::FontOffset("serifItalic")},
                            .x = place->fx + 249,
                            .y = place->fy + 74,
                            .w = 460,
                            .h = 126});
  return tessel::Window(
      {.name = "conversation_window",
       .x = 0,
       .y = -tessel::getScreen.shift.y,
       .w = 1024,
       .h = 768,
       .children = {
           tessel::GameItem(
               {.name = "character", .animation = "characters/" + character, .x = place->x, .y = place->y}),
           Image("word_panel", "interface/ingame/word_panel", place->fx, place->fy), std::move(text)}});
}

}  // namespace

std::unique_ptr<engine::DisplayObject> InGameInterface(const std::string& usefulitem,
                                                       const std::string& character,
                                                       const std::string& sceneName) {
  // One folder for the whole tree, fixed before anything is built.
  const std::string panelFolder(state::gSceneAbandoned ? kAbandonedPanelFolder : kLightPanelFolder);
  std::vector<Object> children;
  // From here on the children go from back to front: reward, photo and conversation beneath the
  // strip, the proxy layer over everything. An empty character is sorted out here, while an empty
  // usefulitem is passed on to InGameUsefulItem.
  children.push_back(InGameUsefulItem(usefulitem));
  children.push_back(InGamePhoto(sceneName));
  if (!character.empty()) children.push_back(ConversationWindow(character));
  children.push_back(Strip(panelFolder));
  children.push_back(InGameProxyLayer("proxy_menu"));
  // Hint looks for this group by name: its Set and Reset do nothing until the group exists, so the
  // panel has to be built before the hint button is set up.
  return tessel::Window({.name = "ingame_interface",
                         .x = 0,
                         .y = tessel::getScreen.top,
                         .w = 1024,
                         .h = 768,
                         .children = std::move(children)});
}

// InGameInterface names its layer "proxy_menu", and the hint button strikes its sparkle on that
// name; a change of one needs the other.
std::unique_ptr<engine::DisplayObject> InGameProxyLayer(const std::string& name) {
  return tessel::GameItem({.name = name, .proxy = true, .w = tessel::kMax, .h = tessel::kMax});
}

// The button does not pause anything itself. It posts the message "pause" and leaves the reaction
// to whoever handles game messages.
std::unique_ptr<engine::DisplayObject> InGamePause(const std::string& panelFolder) {
  return tessel::Window(
      {.x = 0,
       .y = 0,
       .children = {HintText("menu", 910, 88, panelFolder),
                    Image("ingame_pause", panelFolder + "ring", 908, 0),
                    tessel::Button({.name = "pause_button",
                                    .graphics = ButtonImages(panelFolder, "circus"),
                                    .command = game_common::ButtonCallback([] { PostGameMessage("pause"); }),
                                    .x = 964,
                                    .y = 58})}});
}

// The tool ring belongs to this switch and to InGameEnableTasklist alike, so it follows whichever
// was called last: turning the inventory on and then the task list off leaves the inventory's
// frame without its ring.
void InGameEnableInventory(bool flag) {
  for (const char* name : {"character_ring", "rim_inventory", "inventory_background"}) {
    tessel::EnableWindow(name, flag);
  }
}

void InGameEnableTasklist(bool flag) {
  for (const char* name : {"character_ring", "rim_tasklist", "tasklist_background"}) {
    tessel::EnableWindow(name, flag);
  }
}

void EnableItemList(bool flag) {
  if (state::gCustomInterface) return;
  tessel::EnableWindow("inventory_itemlist", flag);
}

// Showing the inventory means hiding the word list that lies over it, hence the opposite calls on
// the mover. The flag and the mover are updated in abandoned scenes too, where only the word list
// panel and the joy icon are switched off.
void ShowInventory(bool flag) {
  const bool light = !state::gSceneAbandoned;
  tessel::EnableWindow(gGameInterface.wordlistpanel, light);
  gShowInventory = flag;
  if (flag) {
    gWordListMover.Hide();
  } else {
    gWordListMover.Show();
  }
  tessel::EnableWindow("joy_icon", light);
}

// The labels hold plain text and do not follow the list, so this has to run again after a scroll
// or a change of items or counts. When the count search is off they keep their last text. The test
// of countOf avoids calling an empty function.
void UpdateItemList(bool countModeOn, const std::function<SlotCount(const std::string& item)>& countOf) {
  if (!countModeOn || !countOf) return;
  for (int i = 1; i <= gGameInterface.itemlistcount; ++i) {
    std::string counter;
    // i is a place on the screen; the inventory adds its scroll to find the item. With found 2 and
    // need 5 the counter reads "2/5". An empty slot leaves the string empty, which wipes what an
    // earlier item left there.
    if (const std::optional<std::string> item = gInventory.GetItemBySlot(i)) {
      const SlotCount count = countOf(*item);
      counter = std::to_string(count.found) + "/" + std::to_string(count.need);
    }
    tessel::SetLabel(std::string(gGameInterface.itemcounters) + std::to_string(i), counter);
  }
}

}  // namespace ui
