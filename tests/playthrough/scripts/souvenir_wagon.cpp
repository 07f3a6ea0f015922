// The souvenir wagon: the standard players do the searches and the talk; this script fits the valve, feeds
// the two machines (the colouring only after the sugar), takes the treats and eats them from the tool slot.

#include <string>

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

bool Holds(const char* item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

// Each call makes one move; the scene runner calls again while the task lasts.
void FeedMachines(Harness& harness) {
  if (Holds("corn")) {
    harness.UseItem("corn", "popcorn_machine");
  } else if (Holds("sugar")) {
    harness.UseItem("sugar", "candy_floss");
  } else if (Holds("food_colorant")) {
    harness.UseItem("food_colorant", "candy_floss");
  }
  // The treats take four seconds to be ready.
  harness.Wait(0.5);
}

void TakeTreats(Harness& harness) {
  for (const char* treat : {"popcorn", "cotton_candy"}) {
    if (!Holds(treat) && tessel::GetVisible(treat)) {
      harness.Click(treat);
      harness.Wait(0.5);
      return;
    }
  }
  harness.Frame();
}

// A treat clicked in the inventory goes into the tool slot, and is eaten there.
void EatTreats(Harness& harness) {
  for (int slot = 1; slot <= 6; ++slot) {
    const auto item = ui::gInventory.GetItemBySlot(slot);
    if (item == "popcorn" || item == "cotton_candy") {
      harness.Click("itemlist_item_" + std::to_string(slot));
      harness.Wait(1);
      return;
    }
  }
  harness.Wait(0.5);
}

const ScriptRegistration kSouvenirWagon{"souvenir_wagon", [] {
                                          SceneScript script;
                                          script.tasks["fix_gas_cylinder"] = [](Harness& harness) {
                                            harness.UseItem("valve", "gas_cylinder_1");
                                            harness.Wait(0.5);
                                          };
                                          script.tasks["find_yummy"] = FeedMachines;
                                          script.tasks["take_yummy"] = TakeTreats;
                                          script.tasks["taste_yummy"] = EatTreats;
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
