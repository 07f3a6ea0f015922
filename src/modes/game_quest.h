#pragma once

// Quest items: single objects that the player clicks to take into the inventory and later uses on a
// target in the scene (a key on a lock, pliers on a broken wire). gQuest keeps the bookkeeping of the
// items and their targets (what can be clicked, what is picked and used, which item belongs to which
// target), the hover cursor and the target's highlight, the sparkle over each target and the hint. What
// a use does to the scene stays with the scene: its use handler asks IsRelated and the other queries and
// then calls TakeAwayItem, TakeAwayItemRelation or ReturnItem.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

struct QuestItem {
  bool picked = false;   // taken into the inventory, or given to the player as already picked
  std::string relation;  // the target the item is used on; empty for none
  bool used = false;     // spent on its target
  bool event = true;     // clickable in the scene
  bool tool = false;     // goes into the inventory as a tool item
};

// What SetupItem overwrites: picked and event only when given; tool always.
struct QuestItemOverride {
  std::optional<bool> picked;
  std::optional<bool> event;
  bool tool = false;
};

struct QuestRelation {
  std::string item;
  std::string target;
};

// The scene's callbacks, handed over by Setup.
struct QuestCallbacks {
  std::function<void(std::string_view item)> onClick;  // a quest item was picked
  // Kept with the others; nothing here calls it.
  std::function<bool(std::string_view used, std::string_view target)> onUse;
  // The prompt key for a clicked item, "" for none; asked on every click that reaches the table.
  std::function<std::string(std::string_view item)> onPrompting;
};

class Quest {
 public:
  Quest();

  // Forgets the items, the targets, the hint and the callbacks; unavailable. The effects stay.
  void Init();
  void AddItem(std::string_view item);
  void AddItems(const std::vector<std::string>& items);
  // Each item gets a fresh record related to its target (an earlier record is replaced); each target a
  // fresh entry without a sparkle.
  void AddRelations(const std::vector<QuestRelation>& relations);
  // An unregistered item is ignored.
  void SetupItem(std::string_view item, const QuestItemOverride& values);
  // Hover on for the items and their targets, the targets' frames hidden, a sparkle over every target,
  // the callbacks kept; available.
  void Setup(QuestCallbacks callbacks = {});
  // For relations added after Setup: as Setup does for them. Unregistered names are ignored.
  void SetupRelation(const std::vector<QuestRelation>& relations);
  void SetHintEffect(std::function<std::string(std::string_view item, std::string_view window)> effect);

  bool IsRelated(std::string_view item, std::string_view target) const;
  // Every item related to the target is used; also true when none is.
  bool IsRelationsEstablished(std::string_view target) const;
  bool IsItemPicked(std::string_view item) const;
  bool IsItemUtilized(std::string_view item) const;
  bool IsEventItem(std::string_view item) const;
  bool available() const { return available_; }
  const QuestItem* Find(std::string_view item) const;

  void ItemUtilize(std::string_view item);
  // Shows or hides the frame of the item's target (the target's name + "_selection"), when it exists.
  void EnableRelation(std::string_view item, bool flag);
  // Starts or stops the target's sparkle, when some item is related to it.
  void EnableRelationEffect(std::string_view target, bool flag);
  // The item is spent: out of the inventory and the hand, used, its target no longer hovered.
  void TakeAwayItem(std::string_view item);
  // The target is satisfied: its frame hidden, no hover, the item used, the sparkle stopped.
  void TakeAwayItemRelation(std::string_view item, std::string_view target);
  // The item goes back into the scene directly in front of `behind`, where it was built, and can no
  // longer be picked.
  void ReturnItem(std::string_view item, std::string_view behind);

  // The click and hover dispatch: true when the table used the event.
  bool ItemClick(std::string_view item);
  bool OnMouseEnter(std::string_view item);
  bool OnMouseLeave(std::string_view item);
  // Marks an unpicked quest item, or the close-up that holds it.
  void Hint();
  void RemoveHint();
  const std::string& hintId() const { return gfxid_; }

 private:
  QuestItem* FindItem(std::string_view item);
  // Hover on for the item and its target, the target's frame hidden, one sparkle over the target.
  void ArmRelation(std::string_view item, const std::string& target);

  std::map<std::string, QuestItem, std::less<>> items_;
  std::map<std::string, std::string, std::less<>> relations_;  // target -> its sparkle, "" until struck
  std::function<void(std::string_view)> effect_;
  std::function<std::string(std::string_view, std::string_view)> hinteffect_;
  std::string gfxid_;
  QuestCallbacks callbacks_;
  bool available_ = false;
};

inline Quest gQuest;

}  // namespace modes
