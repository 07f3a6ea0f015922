// The animals' kitchen: the standard players click through the story texts, pick the search's words in
// the kitchen and its locker, and close the star bowl's dialog. Then this script puts Rada's six things
// back, each taken from the inventory and used on its own outline, one move a call. Before the first it
// checks that the locker no longer opens.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_contour.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

void PutBack(Harness& harness, bool& checkedLocker) {
  if (!checkedLocker) {
    checkedLocker = true;
    if (!ui::gWindowManager.IsWindowUndetected("locker"))
      harness.Fail("the locker still opens after the search");
  }
  for (const std::string& item : modes::gContour.items()) {
    if (modes::gContour.IsRestored(item)) continue;
    if (ui::gInventory.GetItemIndex(item) == 0)
      harness.Fail(fmt::format("'{}' is not in the inventory", item));
    harness.UseItem(item, item + "_contour");
    harness.Wait(0.6);
    return;
  }
  harness.Frame();
}

const ScriptRegistration kAnimalsKitchen{"animals_kitchen", [] {
                                           SceneScript script;
                                           auto checked = std::make_shared<bool>(false);
                                           script.tasks["locate_items"] = [checked](Harness& harness) {
                                             PutBack(harness, *checked);
                                           };
                                           return script;
                                         }};

}  // namespace
}  // namespace playthrough
