#pragma once

// gGameInterface: the names of the panel's items and its layout constants, read by the panel, the
// inventory, the word list, the hint, the item effects and the search modes.

#include <string_view>

namespace ui {

struct PanelOffset {
  float x = 0, y = 0;
};

struct GameInterface {
  std::string_view wordlistpanel = "inventory_wordlist";  // the word-list panel group
  std::string_view wordlistnames = "wordlist_item_";      // prefix of the word labels 1..6
  std::string_view wordcounter = "word_counter";          // the counter group; its texts add "_text"
  std::string_view itemlistnames = "itemlist_item_";      // prefix of the inventory slots 1..6
  std::string_view itemselection = "item_selection";      // the frame over a slot
  std::string_view itemlistnext = "itemlist_next";
  std::string_view itemlistprev = "itemlist_prev";
  std::string_view itemcounters = "item_counter_";  // prefix of the slot counters 1..6
  std::string_view toolicon = "tool_icon";
  std::string_view hint = "hint_button";
  std::string_view inventorycursor = "inventory_cursor";  // the held item's icon
  std::string_view inventorytext = "inventory_text";      // the item tip, in "inventory_text_window"
  struct {
    PanelOffset shift{-9, -9};  // the held item's icon from the pointer
  } cursor;
  struct {
    PanelOffset shift{420, 46};  // the tip from its slot
    bool move = false;           // the tip stays by its slot instead of following the held item
  } tips;
  int wordlistrows = 2;
  int wordlistcols = 3;
  int itemlistcount = 6;  // the visible slots, also the inventory's slot count
  float inventoryheight = 100;
};

inline constexpr GameInterface gGameInterface{};

// The pictures of the panel come from the folder of the scene's world.
inline constexpr std::string_view kLightPanelFolder = "interface/ingame/panel/";
inline constexpr std::string_view kAbandonedPanelFolder = "interface/ingame/panel_ab/";

}  // namespace ui
