#pragma once

// Switchers: two-state objects such as a door closed or open, a glass case shut or open. Each state is
// one scene item, with a group of items shown and hidden with it; a click on the state shown hides it
// and shows its partner, and plays the sound of the state clicked. Only visibility changes, at once.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace modes {

// A pair of states; b, the groups and the sounds may be left out.
struct SwitcherPair {
  std::string a, b;
  std::vector<std::string> groupA, groupB;
  std::string sfxA, sfxB;  // sound names ("sfx/..."), played when that state is clicked
};

class Switcher {
 public:
  void Init();
  void Add(const SwitcherPair& pair);
  void Setup() {}
  // A registered state: it and its group hidden, the partner and its group shown, its sound; true.
  bool ItemClick(std::string_view item);
  // The state and its group shown per the flag, the partner and its group the other way.
  void Enable(std::string_view item, bool flag);
  // Whether the item is a registered state.
  bool Has(std::string_view item) const { return items_.contains(item); }

 private:
  struct State {
    std::string partner;  // "" for a state without one
    std::vector<std::string> group;
    std::string sfx;
  };

  void Show(std::string_view item, bool flag) const;

  std::map<std::string, State, std::less<>> items_;
};

inline Switcher gSwitcher;

}  // namespace modes
