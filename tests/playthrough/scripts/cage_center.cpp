// The centre cage: the first visit is a story text and the passage, which the standard players take. On the
// second, with the nippers from the left-hand cage, the script cuts the strands of barbed wire one by one;
// the trapdoor under them is then taken by the standard players.

#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

void CutWire(Harness& harness) {
  harness.UseItem("nippers", tessel::GetVisible("barbed_wire_1") ? "barbed_wire_1" : "barbed_wire_2");
  harness.Wait(0.8);
}

const ScriptRegistration kCageCenter{"cage_center", [] {
                                       SceneScript script;
                                       script.tasks["cut_wire"] = CutWire;
                                       return script;
                                     }};

}  // namespace
}  // namespace playthrough
