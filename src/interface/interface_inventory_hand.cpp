// The inventory's hand and tool slot: slot clicks, taking in hand and releasing, equipping, hover over
// the slots, the tip and the held icon.

#include <charconv>
#include <string>

#include "interface/interface_cursor.h"
#include "interface/interface_inventory.h"
#include "interface/inventory_panel.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

using namespace inventory_panel;

constexpr double kJoyFadeSeconds = 0.25;

// Builds the name of a slot's scene item. SlotNumber reads it back, so both must keep using the
// same prefix.
std::string SlotName(int slot) {
  return std::string(kSlotPrefix) + std::to_string(slot);
}

// The number after the slot prefix; nothing when the rest of the name is not a number.
std::optional<int> SlotNumber(std::string_view name) {
  // The prefix may stand anywhere in the name, but everything after it must be digits: prefix +
  // "3" gives 3, while prefix + "3_x" stops at the underscore and gives nothing. The range is not
  // checked here, so a 9 would pass through as 9.
  const std::size_t at = name.find(kSlotPrefix);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(at + kSlotPrefix.size());
  int slot = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return slot;
}

void FadeJoyIcon(float alpha) {
  if (!tessel::IsItemExists(kJoyIcon)) return;
  // A fade still running on the icon is cancelled first. Otherwise equipping a tool and spending
  // it within the quarter second would leave two fades driving the same alpha.
  tessel::gEffects::CancelTransition(kJoyIcon);
  tessel::gEffects::Fade(kJoyIcon, kJoyFadeSeconds, std::nullopt, alpha);
}

void HideIfExists(std::string_view name) {
  if (tessel::IsItemExists(name)) tessel::EnableWindow(name, false);
}

engine::Point Plus(engine::Point a, engine::Point b) {
  return {a.x + b.x, a.y + b.y};
}

}  // namespace

std::optional<bool> Inventory::OnSlotClick(std::optional<std::string_view> name) {
  if (lock_) return false;
  // The word list lies over the slots while it is down; a click that it lets through must not take an
  // item in hand that the player cannot see.
  if (!gShowInventory) return false;
  const std::optional<int> slot = SlotNumber(name.value_or(tessel::gGameWindow.OnClick));
  if (!slot) return false;
  // The slot may be empty, and its missing item is passed on as it is, because a click with a full
  // hand has to count even there.
  return SlotClickProcess(*slot, GetItemBySlot(*slot));
}

std::optional<bool> Inventory::SlotClickProcess(int slot, const std::optional<std::string>& item) {
  // With a full hand, a click on whichever slot only puts the item back. Changing from one item to
  // another therefore takes two clicks, one to release and one to pick.
  if (!itemUsable_.empty()) {
    DropItem();
    return true;
  }
  if (!item) return std::nullopt;
  PickSlot(slot);
  PickItem(*item);
  // This follows PickItem because a moving tip takes its place from the held icon, which PickItem
  // has just positioned. Toolable items are picked without a tip.
  if (!IsItemToolable(*item)) ShowTipAtSlot(slot, *item);
  return true;
}

void Inventory::PickSlot(int slot) {
  if (!HasPanel()) return;
  const engine::Point at = tessel::GetPosition(SlotName(slot));
  tessel::SetPosition(kSelection, at.x, at.y);
  tessel::EnableWindow(kSelection, true);
}

void Inventory::PickItem(std::string_view item, bool keepCursor) {
  // A full hand is left as it is, so a caller that wants to replace the item must call DropItem
  // first. This also keeps each hold set below matched by one release.
  if (!itemUsable_.empty() || !tessel::IsValidItemName(item)) return;
  itemUsable_ = std::string(item);
  if (HasPanel()) {
    tessel::SetFrame(kCursor, IconFrame(item));
    tessel::ShowItem(kCursor);
    // UpdateCursor does nothing while itemUsable_ is empty, so the name is stored before this
    // call. Calling it here places the icon at once instead of in the next frame.
    UpdateCursor();
  }
  if (!keepCursor) gCursor.Set(gCursor.type.GRAB);
  tessel::PlaySound("sfx/inventory_pick");
  tessel::TGameWindow.HoldForCarriedItem(true);
}

void Inventory::DropItem() {
  // The hold is released only when something was held, which has to be tested before the name is
  // cleared.
  if (!itemUsable_.empty()) tessel::TGameWindow.HoldForCarriedItem(false);
  itemUsable_.clear();
  if (HasPanel()) {
    HideIfExists(kCursor);
    HideIfExists(kSelection);
  }
  EnableTips(false);
  gCursor.SetDefault();
  tessel::PlaySound("sfx/inventory_drop");
}

bool Inventory::ToolItem() {
  if (lock_) return false;
  if (!itemUsable_.empty()) {
    if (!IsItemToolable(itemUsable_)) return false;
    // A copy, because DropItem clears itemUsable_ while the name is still being moved between
    // hand, list and tool slot.
    const std::string held = itemUsable_;
    if (toolItem_.empty()) {
      toolItem_ = held;
      RemoveItem(held);
      DropItem();
      FadeJoyIcon(0);
    } else {
      // The old tool goes back before toolItem_ is overwritten, and as toolable, so that it can be
      // equipped again. With "saw" equipped and "axe" held, the list gains "saw" and loses "axe".
      // The joy icon is left alone, since the slot was and stays occupied.
      AddItem(toolItem_, true);
      toolItem_ = held;
      RemoveItem(held);
      DropItem();
    }
  } else if (!toolItem_.empty()) {
    // The order matters: DropToolItem clears toolItem_, so the list must receive the name first.
    AddItem(toolItem_, true);
    DropToolItem();
  } else {
    return false;
  }
  UpdateTool();
  return true;
}

void Inventory::DropToolItem() {
  if (lock_ || toolItem_.empty()) return;
  toolItem_.clear();
  FadeJoyIcon(1);
  UpdateTool();
}

void Inventory::EnableTips(bool flag) {
  showTips_ = flag;
  if (HasPanel()) tessel::EnableWindow(kTipWindow, flag);
}

void Inventory::UpdateTips(std::string_view itemType) {
  if (!HasPanel()) return;
  const std::string text = tessel::gSDK::GetString("item_" + std::string(itemType));
  tessel::SetLabel(kTipText, text);
  if (tessel::IsItemExists(kTipShadow)) tessel::SetLabel(kTipShadow, text);
}

void Inventory::UpdateTipPosition(std::optional<int> slot) {
  // The frame loop calls this without a slot, which has an effect only while an item is held. If
  // the layout's tips do not move, such a call finds no position and the tip stays at the slot
  // where it was shown.
  if ((!slot && itemUsable_.empty()) || !HasPanel()) return;
  const Layout& layout = gLayout;
  std::optional<engine::Point> at;
  if (layout.tipsMove) {
    at = Plus(tessel::GetPosition(kCursor), layout.tipsShift);
  } else if (slot) {
    at = Plus(tessel::GetPosition(SlotName(*slot)), layout.tipsShift);
  }
  if (at) tessel::SetPosition(kTipWindow, at->x, at->y);
}

void Inventory::ShowTipAtSlot(int slot, std::string_view item) {
  UpdateTipPosition(slot);
  EnableTips(true);
  UpdateTips(tessel::GetItemType(item));
}

void Inventory::UpdateCursor() {
  if (itemUsable_.empty() || !tessel::TGameWindow.cursors() || !HasPanel()) return;
  const engine::Point at =
      Plus(Plus(tessel::TGameWindow.GetPointerPosition(), gLayout.cursorShift), PointerShift());
  tessel::SetPosition(kCursor, at.x, at.y);
}

void Inventory::MouseEnter(std::string_view name) {
  // Hover is ignored while an item is held, so the frame and tip keep marking the slot it was
  // picked from.
  if (!IsSlotName(name) || !itemUsable_.empty() || !gShowInventory) return;
  const int slot = GetSlotByItem(name);
  if (slot == 0) return;
  const std::optional<std::string> item = GetItemBySlot(slot);
  if (!item) {
    if (!lock_) HideIfExists(kSelection);
    EnableTips(false);
    return;
  }
  // A lock stops the selection and the hand cursor, but the tip below still names the item.
  if (!lock_) {
    PickSlot(slot);
    gCursor.Set(gCursor.type.PICKUP);
  }
  ShowTipAtSlot(slot, *item);
}

void Inventory::MouseLeave(std::string_view name) {
  if (!itemUsable_.empty() || !IsSlotName(name)) return;
  HideIfExists(kSelection);
  EnableTips(false);
  gCursor.SetDefault();
}

}  // namespace ui
