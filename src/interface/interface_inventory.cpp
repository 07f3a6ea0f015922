// The inventory's list, its scrolling and the refresh of the slots and the tool slot.

#include "interface/interface_inventory.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "interface/inventory_panel.h"
#include "state/state_hooks.h"
#include "tessel/display/atlas.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sequencer.h"

namespace ui {
namespace {

using namespace inventory_panel;

std::string SlotName(int slot) {
  return std::string(kSlotPrefix) + std::to_string(slot);
}

// The frame shown for an item without an icon.
constexpr std::string_view kNoIcon = "noicon";

}  // namespace

// Update and UpdateTool come last, so that they draw the emptied list and tool slot.
void Inventory::Init() {
  items_.clear();
  toolable_.clear();
  // Has to stand before the clear below: itemUsable_ is what tells that the game window's hold
  // must be lifted.
  if (!itemUsable_.empty()) tessel::TGameWindow.HoldForCarriedItem(false);
  itemUsable_.clear();
  toolItem_.clear();
  slotShift_ = 0;
  lock_ = false;
  showTips_ = false;
  Update();
  UpdateTool();
}

void Inventory::ClearItems() {
  items_.clear();
  // The view may not stand past the end of the list, or the next refresh would lose entries.
  slotShift_ = 0;
}

// A moved-from vector has no guaranteed content, so ClearItems makes it surely empty and resets
// the scroll. The slots are not redrawn here, and the toolable marks stay.
std::vector<std::string> Inventory::TakeItems() {
  std::vector<std::string> taken = std::move(items_);
  ClearItems();
  return taken;
}

// Leaves the redraw to the caller, so that a batch needs only one. Duplicates are accepted. The
// result is the place in the list and the slot: if kSlotCount were 6, an eighth item would set the
// shift to 2 and return {8, 6}, scrolled into view in the last slot.
InventoryPlace Inventory::InsertItem(std::string_view item, bool toolable) {
  items_.emplace_back(item);
  SetItemToolable(item, toolable);
  const int count = static_cast<int>(items_.size());
  if (count > kSlotCount) {
    slotShift_ = count - kSlotCount;
    return {count, kSlotCount};
  }
  return {count, count};
}

InventoryPlace Inventory::AddItem(std::string_view item, bool toolable) {
  const InventoryPlace place = InsertItem(item, toolable);
  Update();
  return place;
}

void Inventory::AddItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) InsertItem(item);
  if (!items.empty()) Update();
}

void Inventory::CheckItems(std::string_view item) {
  if (GetItemIndex(item) == 0) InsertItem(item);
  Update();
}

// Each test sees the items inserted before it, so a name given twice is added once. An item
// already present keeps its toolable mark.
void Inventory::CheckItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    if (GetItemIndex(item) == 0) InsertItem(item);
  }
  Update();
}

// Marks go by name, so equal items in the list share one.
void Inventory::SetItemToolable(std::string_view item, bool flag) {
  if (flag) {
    toolable_.emplace(item);
  } else if (const auto it = toolable_.find(item); it != toolable_.end()) {
    toolable_.erase(it);
  }
}

// Only the first match goes; an unknown name changes nothing in the list. The toolable mark is not
// touched.
void Inventory::RemoveItem(std::string_view item) {
  if (const auto it = std::find(items_.begin(), items_.end(), item); it != items_.end()) items_.erase(it);
  PullScrollBack();
  Update();
}

void Inventory::RemoveItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    if (const auto it = std::find(items_.begin(), items_.end(), item); it != items_.end()) items_.erase(it);
    PullScrollBack();
  }
  Update();
}

// Keeps the last slots filled after a removal. With 6 slots, 8 items and shift 2, losing one item
// leaves 7 < 2 + 6, so the shift drops to 1. The max covers lists shorter than the row of slots.
void Inventory::PullScrollBack() {
  const int count = static_cast<int>(items_.size());
  if (slotShift_ > 0 && count < slotShift_ + kSlotCount) slotShift_ = std::max(0, count - kSlotCount);
}

// Places count from 1, which leaves 0 free to mean absent. For duplicates it is the first one.
int Inventory::GetItemIndex(std::string_view item) const {
  const auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1;
}

// With shift 2, slot 1 holds the third item. A slot past the end of the list gives 0, like an
// absent item.
int Inventory::GetItemIndexBySlot(int slot) const {
  const int index = slot + slotShift_;
  if (slot < 1 || index > static_cast<int>(items_.size())) return 0;
  return index;
}

std::optional<std::string> Inventory::GetItemBySlot(int slot) const {
  const int index = GetItemIndexBySlot(slot);
  if (index == 0) return std::nullopt;
  return items_[static_cast<std::size_t>(index - 1)];
}

int Inventory::GetSlotByItem(std::string_view name) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (name == SlotName(slot)) return slot;
  }
  return 0;
}

std::optional<int> Inventory::GetSlotByItemType(std::string_view item) const {
  const int index = GetItemIndex(item);
  if (index == 0) return std::nullopt;
  return index;
}

// Accepts the prefix anywhere in the name and checks no number; GetSlotByItem compares the whole
// name.
bool Inventory::IsSlotName(std::string_view name) {
  return name.find(kSlotPrefix) != std::string_view::npos;
}

bool Inventory::HasPanel() const {
  return tessel::IsItemExists(kPanel);
}

// Falls back twice: to the "noicon" frame, and to frame 0 if the icon sheet lacks that too.
int Inventory::IconFrame(std::string_view item) const {
  if (const auto frame = tessel::GetFrameIndex(kIcons, item)) return *frame;
  engine::Log("WARNING: icon not found: {}", item);
  return tessel::GetFrameIndex(kIcons, kNoIcon).value_or(0);
}

// Without the panel only the drawing is left out; the list stays as it is and the next call with a
// panel shows it.
void Inventory::Update() {
  if (!HasPanel()) return;
  const int count = static_cast<int>(items_.size());
  tessel::EnableWindow(kPrev, slotShift_ > 0);
  tessel::EnableWindow(kNext, slotShift_ + kSlotCount < count);
  const int filled = std::min(count, kSlotCount);
  for (int slot = 1; slot <= filled; ++slot) {
    const std::optional<std::string> item = GetItemBySlot(slot);
    // Happens only if slotShift_ is greater than count - kSlotCount, which the methods that change
    // the list or the scroll have to prevent.
    if (!item) {
      engine::Log("gInventory.Update error");
      return;
    }
    tessel::EnableWindow(SlotName(slot), true);
    tessel::SetFrame(SlotName(slot), IconFrame(*item));
  }
  // Empty slots stay enabled and show the empty picture, instead of being hidden.
  for (int slot = filled + 1; slot <= kSlotCount; ++slot) {
    tessel::EnableWindow(SlotName(slot), true);
    tessel::SetFrame(SlotName(slot), IconFrame(kEmptySlot));
  }
}

void Inventory::UpdateTool() {
  if (!HasPanel()) return;
  tessel::SetFrame(kToolIcon, IconFrame(toolItem_.empty() ? kEmptySlot : std::string_view(toolItem_)));
}

void Inventory::Scroll(int delta) {
  const int count = static_cast<int>(items_.size());
  // Also protects the clamp, whose upper bound would be negative for a short list; std::clamp is
  // undefined when the bounds are reversed.
  if (count <= kSlotCount) return;
  slotShift_ = std::clamp(slotShift_ + delta, 0, count - kSlotCount);
  Update();
}

// Switches only the visibility; the counters' text comes from UpdateItemList.
void Inventory::EnableItemListCounters(bool flag) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    tessel::EnableWindow(std::string(kCounterPrefix) + std::to_string(slot), flag);
  }
}

// Lets the state layer move items out and back in without knowing gInventory. Taking does not
// redraw the slots, adding a list that is not empty does.
void InstallInventoryHooks() {
  state::StateHooks& hooks = state::Hooks();
  hooks.takeInventory = [] { return gInventory.TakeItems(); };
  hooks.addToInventory = [](const std::vector<std::string>& items) { gInventory.AddItems(items); };
}

}  // namespace ui
