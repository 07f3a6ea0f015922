/*
 * Walks the scene's items by name and clicks each uncounted paw print that is visible and
 * reachable, waiting for the game's own count to rise before going on.
 */
#include "playthrough/paw_prints.h"

#include <fmt/format.h>

#include <string>

#include "interface/input_locks.h"
#include "interface/interface_inventory.h"
#include "modes/game_spoor.h"
#include "playthrough/harness.h"
#include "stage/scene_layout.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace playthrough {

namespace {

// A print's shadow can carry the same word in its name, so the suffix rules it out.
bool IsPawPrint(const std::string& item) {
  return item.find("spoor") != std::string::npos && !item.ends_with("_shadow");
}

bool InputIsFree() {
  return !ui::gClickListenLock && !ui::gEventInteractionLock && !tessel::IsGamePaused() &&
         ui::gInventory.itemUsable().empty();
}

}  // namespace

void TakePawPrintsInView(Harness& harness) {
  for (const std::string& item : stage::gGameItems.names()) {
    if (!IsPawPrint(item) || modes::gSpoor.IsFound(item)) continue;
    // Asked again for each print, because the click and wait before it can leave the input locked
    // or the scene on its way out.
    if (!InputIsFree() || harness.SceneLeaving()) return;
    if (!tessel::GetVisible(item) || !harness.CanClick(item)) continue;
    const int before = modes::gSpoor.GetCount();
    harness.Click(item);
    harness.WaitFor([&] { return modes::gSpoor.GetCount() > before; },
                    fmt::format("the paw print '{}' to count", item), 3);
  }
}

}  // namespace playthrough
