#pragma once

// gPSpy: the per-type search. The player finds a given number of objects of each of a few kinds (13
// tickets; 4 clamps and 4 glasses). While it runs the inventory holds one entry per kind with a counter
// "found/need" under it; a complete kind leaves the inventory 1.5 s after its last object, and the search
// ends once every kind is complete, never sooner than 2 s after the last counted pick.
//
// A kind is a name prefix: an object belongs to kind K when its name is K or begins with K + "_".
//
// Calling order: Init, AddItemType for each kind, AddItems, Setup, then the optional SetEffect,
// SetHintEffect and SetSFX; every frame Update and CheckDone; clicks through ItemClick.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modes/pick_window.h"

namespace modes {

struct KindProgress {
  int found = 0;
  int need = 0;
};

class PerTypeSearch {
 public:
  using Effect = std::function<void(std::string_view item)>;
  using HintEffect = std::function<std::string(std::string_view item, std::string_view window)>;
  using Sound = std::function<void()>;

  // No kinds and no objects; the default effects and sound; not enabled; the pick window closed; the
  // inventory's counters hidden.
  void Init();
  // Adds the kind, or replaces it, with nothing found yet.
  void AddItemType(std::string_view kind, int need);
  void AddItems(const std::vector<std::string>& items);
  // The inventory becomes the kinds, locked, with its counters; the hint button gets Hint. The player's
  // own items wait until the search ends.
  void Setup();
  void SetEffect(Effect effect);
  void SetHintEffect(HintEffect effect);
  // An empty sound keeps the current one.
  void SetSFX(Sound sound);

  // The kind's counts; none for a kind not in the search.
  std::optional<KindProgress> GetInfo(std::string_view kind) const;
  // Registered and not found yet.
  bool IsClickable(std::string_view item) const;
  // True when the object counted for a kind that still wanted it.
  bool ItemClick(std::string_view item);
  // Every complete kind leaves the inventory.
  void RemoveFound();
  void Update();
  // True once every kind is complete and the pick window closed; the search is then finished.
  bool CheckDone();
  // Not enabled; the inventory unlocked and holding the player's items again, the kinds gone; the
  // counters hidden.
  void Finilize();
  // Marks an object still to find that a kind still wants.
  void Hint();
  void RemoveHint();
  // Every kind complete at once.
  void Skip();

  const std::vector<std::pair<std::string, KindProgress>>& Items() const { return kinds_; }
  const std::map<std::string, bool, std::less<>>& ItemsList() const { return items_; }

  bool enable = false;  // the search runs
  std::string gfxid;    // the current hint's emitter, "" for none
  PickWindow pick;      // 2 s after each counted pick

 private:
  using Kind = std::pair<std::string, KindProgress>;
  // The kind that takes the object now: the first it belongs to that is not complete.
  Kind* TakingKind(std::string_view item);
  bool AllComplete() const;
  void UpdateCounters() const;

  std::vector<Kind> kinds_;                         // in the order added
  std::map<std::string, bool, std::less<>> items_;  // object -> found
  // The player's inventory while the kinds stand in its place: each item with its toolable flag.
  std::vector<std::pair<std::string, bool>> keptItems_;
  Effect effect_;
  HintEffect hintEffect_;
  Sound clickSound_;
  bool hintDone_ = false;
  unsigned generation_ = 0;  // a removal scheduled before the last Init is dropped
};

inline PerTypeSearch gPSpy;

// Whether the object belongs to the kind: it is the kind, or the kind followed by "_" begins its name.
bool BelongsToKind(std::string_view item, std::string_view kind);

}  // namespace modes
