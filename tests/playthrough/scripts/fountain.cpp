// The fountain: the vision game played as a player plays it. Each tool in turn goes from the inventory
// into the tool slot; the trails that show on screen through it are noted, and the tool goes back. Then,
// with no tool in use, the animals that all three tools showed are marked. The show, the talk and the
// story texts are the standard players' work.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr std::array<const char*, 3> kTools = {"uv_lamp", "nightvision_goggles", "infrared_goggles"};
constexpr std::array<const char*, 14> kAnimals = {
    "bear",       "cat",      "cobras", "crocodile",    "dog",  "duck", "elephant_1",
    "elephant_2", "fur_seal", "heron",  "hippopotamus", "lion", "pig",  "tiger"};

std::optional<int> SlotOf(const std::string& item) {
  for (int slot = 1; slot <= 6; ++slot)
    if (ui::gInventory.GetItemBySlot(slot) == item) return slot;
  return std::nullopt;
}

// What the player has seen so far: the animals each tool showed trails at.
struct Notes {
  std::map<std::string, std::set<std::string>> seen;
  bool marked = false;
  bool triedSecondTool = false;
};

// While a tool is in the slot another one only comes to hand and cannot join it; a second click on its
// slot puts it down again.
void TrySecondTool(Harness& harness, const std::string& tool) {
  for (const char* other : kTools) {
    const std::optional<int> slot = SlotOf(other);
    if (other == tool || !slot) continue;
    harness.Click("itemlist_item_" + std::to_string(*slot));
    harness.Wait(0.3);
    if (ui::gInventory.toolItem() != tool) harness.Fail(std::string(other) + " took the place of " + tool);
    if (ui::gInventory.itemUsable() == other) {
      harness.Click("itemlist_item_" + std::to_string(*slot));
      harness.Wait(0.3);
    }
    return;
  }
}

void PlayVisionGame(Harness& harness, Notes& notes) {
  const std::string tool = ui::gInventory.toolItem();
  if (!tool.empty()) {
    // Looking through the tool in the slot: note the trails in view, then put it back by the ring.
    harness.Wait(1);
    auto& trails = notes.seen[tool];
    for (const char* animal : kAnimals) {
      const std::string trail = std::string(animal) + "_trail";
      if (tessel::GetVisible(trail) && tessel::GetAlpha(trail) > 0.5f) trails.insert(animal);
    }
    if (trails.empty()) harness.Fail(tool + " showed no trail");
    if (!notes.triedSecondTool) TrySecondTool(harness, tool);
    notes.triedSecondTool = true;
    harness.Click("character_ring");
    harness.Wait(0.8);
    return;
  }
  for (const char* next : kTools) {
    if (notes.seen.contains(next)) continue;
    const std::optional<int> slot = SlotOf(next);
    if (!slot) return harness.Fail(std::string(next) + " is not in the inventory");
    harness.Click("itemlist_item_" + std::to_string(*slot));
    harness.Wait(0.3);
    return;
  }
  if (notes.marked) {
    // Marked and still not done: something was misread. Look again from the start.
    notes = {};
    return harness.Wait(0.5);
  }
  for (const char* animal : kAnimals) {
    const bool everywhere =
        std::ranges::all_of(kTools, [&](const char* seen) { return notes.seen[seen].contains(animal); });
    if (!everywhere) continue;
    harness.Click(animal);
    harness.Wait(0.3);
  }
  notes.marked = true;
  harness.Wait(0.5);
}

const ScriptRegistration kFountain{"fountain", [] {
                                     SceneScript script;
                                     auto notes = std::make_shared<Notes>();
                                     script.tasks["fountain_minigame"] = [notes](Harness& harness) {
                                       PlayVisionGame(harness, *notes);
                                     };
                                     return script;
                                   }};

}  // namespace
}  // namespace playthrough
