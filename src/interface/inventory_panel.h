#pragma once

// What the inventory, the zoom windows and the panel's dialogs read of the in-game panel: the names of the
// panel items they drive, its layout constants, the switch that tells whether the inventory strip is in
// view, and where the design space lies on the screen.

#include <string_view>

#include "engine/geometry.h"
#include "tessel/base/screen_metrics.h"

namespace ui {

// False while the word list covers the inventory strip: the slots then take neither hover nor clicks.
inline bool gShowInventory = true;

namespace inventory_panel {

inline constexpr std::string_view kPanel = "ingame_interface";
inline constexpr std::string_view kSlotPrefix = "itemlist_item_";  // followed by the slot number 1 to 6
inline constexpr std::string_view kCounterPrefix = "item_counter_";
inline constexpr std::string_view kSelection = "item_selection";
inline constexpr std::string_view kNext = "itemlist_next";
inline constexpr std::string_view kPrev = "itemlist_prev";
inline constexpr std::string_view kToolIcon = "tool_icon";
inline constexpr std::string_view kJoyIcon = "joy_icon";
inline constexpr std::string_view kCursor = "inventory_cursor";
inline constexpr std::string_view kTipWindow = "inventory_text_window";
inline constexpr std::string_view kTipText = "inventory_text";
inline constexpr std::string_view kTipShadow = "inventory_text_shadow";

// The atlas of every item's icon, one frame per item named like it, and the empty slot's frame.
inline constexpr std::string_view kIcons = "interface/ingame/icons";
inline constexpr std::string_view kEmptySlot = "emptyslot";

inline constexpr int kSlotCount = 6;

struct Layout {
  engine::Point cursorShift{-9, -9};  // the held icon from the pointer
  engine::Point tipsShift{420, 46};   // the tip from its slot, or from the held icon when it moves
  bool tipsMove = false;              // the tip follows the held icon instead of staying by its slot
};
inline Layout gLayout;

}  // namespace inventory_panel

// What a pointer position in content coordinates is moved by to stand in the design space.
inline engine::Point PointerShift() {
  const tessel::ScreenMetrics& screen = tessel::getScreen;
  return {screen.left + screen.gamewindow.x, screen.top + screen.gamewindow.y};
}

// How far the panel's dialogs move down with the screen.
inline float DialogShift() {
  return 40 - tessel::getScreen.shift.y;
}

}  // namespace ui
