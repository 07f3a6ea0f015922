#pragma once

// The inventory: the row of six slots in the in-game panel that shows what the player carries in the
// current world, the item taken in hand to be used on the scene, and the tool slot inside the ring for an
// item that the scene treats as equipped. The list itself is stored per world between scenes by the game
// data; the hand, the tool slot, the toolable flags and the lock belong to one scene.
//
// Slots are numbered 1 to 6 and indexes into the list from 1. Without the panel ("ingame_interface") the
// list operations work as usual and nothing is drawn.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The count of entries after an insertion and the slot that shows the new one.
struct InventoryPlace {
  int count = 0;
  int slot = 0;
};

class Inventory {
 public:
  // Empty list, hand and tool slot; no toolable flags; unscrolled, unlocked, tips off; slots refreshed.
  void Init();

  // The list, oldest first; it may hold a name more than once.
  const std::vector<std::string>& items() const { return items_; }
  // Empties the list alone, nothing refreshed. The view goes back to the start of the list with it.
  void ClearItems();
  // The list handed over and emptied, as the game data stores it at the end of a scene.
  std::vector<std::string> TakeItems();

  InventoryPlace AddItem(std::string_view item, bool toolable = false);
  // AddItem without the refresh.
  InventoryPlace InsertItem(std::string_view item, bool toolable = false);
  // Each name inserted, not toolable; one refresh unless the list was empty.
  void AddItems(const std::vector<std::string>& items);
  // Inserts each name not in the list yet, not toolable, then refreshes.
  void CheckItems(std::string_view item);
  void CheckItems(const std::vector<std::string>& items);
  void SetItemToolable(std::string_view item, bool flag);
  bool IsItemToolable(std::string_view item) const { return toolable_.contains(item); }
  // The first equal entry leaves the list; nothing when there is none.
  void RemoveItem(std::string_view item);
  void RemoveItems(const std::vector<std::string>& items);

  // The index of the first equal entry, 0 when absent.
  int GetItemIndex(std::string_view item) const;
  // The index shown in the slot, 0 for an empty slot.
  int GetItemIndexBySlot(int slot) const;
  std::optional<std::string> GetItemBySlot(int slot) const;
  // 1 to 6 for the six slot names, 0 for any other name.
  static int GetSlotByItem(std::string_view name);
  // The index of the first entry equal to the item: its slot while the list is not scrolled.
  std::optional<int> GetSlotByItemType(std::string_view item) const;
  static bool IsSlotName(std::string_view name);

  int slotShift() const { return slotShift_; }
  // Refreshes the slots with their arrows, and the tool slot's icon.
  void Update();
  void UpdateTool();
  // Moves the held icon to the pointer; only on builds with the custom pointer, and only while an item is
  // held. Every frame.
  void UpdateCursor();
  void Scroll(int delta);
  void Next() { Scroll(1); }
  void Prev() { Scroll(-1); }

  // A click on a slot, named or the item of the last click: true when it was used, false when it was
  // refused (locked, not a slot, the strip out of view), nothing for an empty slot with an empty hand.
  std::optional<bool> OnSlotClick(std::optional<std::string_view> name = {});
  std::optional<bool> SlotClickProcess(int slot, const std::optional<std::string>& item);
  // "item_selection" over the slot.
  void PickSlot(int slot);

  // The item in the player's hand, "" when the hand is empty.
  const std::string& itemUsable() const { return itemUsable_; }
  // The item in the tool slot, "" when it is empty.
  const std::string& toolItem() const { return toolItem_; }
  // Takes the item in hand when the hand is empty: its icon at the pointer, the grab cursor unless
  // keepCursor, the pick sound, and pinch zoom off until it is dropped.
  void PickItem(std::string_view item, bool keepCursor = false);
  void SetUsable(std::string_view item) { itemUsable_ = std::string(item); }
  // The tool slot rule: a held toolable item is equipped (the old tool back in the list); with an empty
  // hand the tool goes back to the list. True when the tool slot changed.
  bool ToolItem();
  // Empties the hand; the item stays in the list. The icons, tips, cursor and sound go back also when the
  // hand was empty.
  void DropItem();
  // Empties the tool slot without returning the tool to the list: the scene has spent it.
  void DropToolItem();

  // While locked, slot clicks, tool changes and the hover selection are refused.
  void Lock(bool flag) { lock_ = flag; }
  bool IsLocked() const { return lock_; }
  void EnableItemListCounters(bool flag);
  void EnableTips(bool flag);
  bool showTips() const { return showTips_; }
  // The tip shows the name of the item's type.
  void UpdateTips(std::string_view itemType);
  void UpdateTipPosition(std::optional<int> slot = {});

  // Hover over a slot: the selection frame, the hand cursor and the tip.
  void MouseEnter(std::string_view name);
  void MouseLeave(std::string_view name);

 private:
  bool HasPanel() const;
  // The icon frame of the item in the icon atlas, the fallback frame with a warning when it has none.
  int IconFrame(std::string_view item) const;
  // After a removal: slot 6 shows the last entry again when the list has become too short for the view.
  void PullScrollBack();
  void ShowTipAtSlot(int slot, std::string_view item);

  std::vector<std::string> items_;
  std::set<std::string, std::less<>> toolable_;
  int slotShift_ = 0;
  std::string itemUsable_;
  std::string toolItem_;
  bool lock_ = false;
  bool showTips_ = false;
};

inline Inventory gInventory;

// Gives the game data its hold on the inventory: the list taken at every scene end, the stored list
// added at every scene start and on loading a game.
void InstallInventoryHooks();

}  // namespace ui
