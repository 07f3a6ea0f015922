#pragma once

// What the game data and the profiles need of the layers above them (the inventory, the paw-print
// counter, the interface labels, the scene frame). Those layers install the hooks at start-up; an unset
// hook stands for an empty inventory or an action with nothing to act on.

#include <functional>
#include <string>
#include <vector>

namespace state {

struct StateHooks {
  // The inventory's item names in inventory order; the inventory is left empty.
  std::function<std::vector<std::string>()> takeInventory;
  // Appends the names to the inventory in order and refreshes its panel once.
  std::function<void(const std::vector<std::string>&)> addToInventory;
  // Sets the paw-print counter.
  std::function<void(int)> setPawPrintCount;
  // Shows every fixed label of the interface in the language now in force.
  std::function<void()> refreshLabels;
  // Leaves for the named scene through the scene frame (the outro, then the switch).
  std::function<void(const std::string&)> goToScene;
};

StateHooks& Hooks();

}  // namespace state
