// The abandoned kitchen: the script first tries the glowing burner with bare hands, as anyone would, and
// reads the remark; then it takes the kettle, fills it at the leaking pipe's tub and pours it on the
// burner, takes the cooled wrench and shuts the water pipe, and last takes the knife, cuts a plug from the
// root and drives it into the steam pipe. Each call makes one move; the scene runner calls again while the
// task lasts.

#include <memory>
#include <string_view>

#include "interface/interface_inventory.h"
#include "modes/game_quest.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"

namespace playthrough {
namespace {

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

bool Picked(std::string_view item) {
  return modes::gQuest.IsItemPicked(item);
}

void CoolBurner(Harness& harness, bool& triedBurner) {
  if (!triedBurner) {
    triedBurner = true;
    harness.Click("cooking_ring_glow");
    harness.Wait(1);
    return;
  }
  if (!Picked("kettle")) {
    harness.Click("kettle");
  } else if (Holds("kettle")) {
    harness.UseItem("kettle", "water");
  } else if (Holds("kettle_used")) {
    harness.UseItem("kettle_used", "cooking_ring_glow");
  } else {
    return harness.Frame();
  }
  harness.Wait(0.6);
}

void TurnWaterOff(Harness& harness) {
  if (!Picked("wrench")) {
    harness.Click("wrench");
  } else {
    harness.UseItem("wrench", "pipe_2");
  }
  harness.Wait(0.6);
}

void BlankOff(Harness& harness) {
  if (!Picked("kitchen_knife")) {
    harness.Click("kitchen_knife");
  } else if (!Holds("stopper")) {
    harness.UseItem("kitchen_knife", "tree_root");
  } else {
    harness.UseItem("stopper", "pipe_1");
  }
  harness.Wait(0.6);
}

const ScriptRegistration kKitchenAb{"kitchen_ab", [] {
                                      SceneScript script;
                                      auto tried = std::make_shared<bool>(false);
                                      script.tasks["cool_burner"] = [tried](Harness& harness) {
                                        CoolBurner(harness, *tried);
                                      };
                                      script.tasks["turn_water_off"] = TurnWaterOff;
                                      script.tasks["blank_off"] = BlankOff;
                                      return script;
                                    }};

}  // namespace
}  // namespace playthrough
