// The centre cage: the first visit is a story text and the passage, which the standard players take. On the
// second, with the nippers from the left-hand cage, the script cuts the strands of barbed wire one by one;
// the trapdoor under them is then taken by the standard players.

#include "interface/interface_inventory.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

void CutWire(Harness& harness) {
  const char* wire = tessel::GetVisible("barbed_wire_1") ? "barbed_wire_1" : "barbed_wire_2";
  // After the first cut the nippers are still in hand.
  if (ui::gInventory.itemUsable() == "nippers") {
    harness.Click(wire);
  } else {
    harness.UseItem("nippers", wire);
  }
  harness.Wait(0.8);
}

const ScriptRegistration kCageCenter{"cage_center", [] {
                                       SceneScript script;
                                       script.tasks["cut_wire"] = CutWire;
                                       return script;
                                     }};

}  // namespace
}  // namespace playthrough
