// The dressing room: the standard players do the talks, the word-list search, the costume parts' count
// search and both visits' stories. This script dresses the mannequin in its close-up as a dresser would:
// the smock and the pantaloons, then what goes over them, the bow tie and the mask last; one part a call.

#include <string_view>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

constexpr std::string_view kOrder[] = {"costume_part_4", "costume_part_5", "costume_part_1", "costume_part_7",
                                       "costume_part_3", "costume_part_6", "costume_part_2", "mask"};

void DressMannequin(Harness& harness) {
  harness.OpenCloseUp("mannequin");
  for (std::string_view part : kOrder) {
    if (ui::gInventory.GetItemIndex(part) == 0) continue;
    harness.UseItem(part, "manikin");
    return harness.Wait(0.6);  // the part fades in on the figure
  }
  harness.Wait(0.3);
}

const ScriptRegistration kDressingRoom{"dressing_room", [] {
                                         SceneScript script;
                                         script.tasks["gather_costume"] = DressMannequin;
                                         return script;
                                       }};

}  // namespace
}  // namespace playthrough
