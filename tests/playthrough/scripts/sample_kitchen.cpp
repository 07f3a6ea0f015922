// The sample kitchen of the playthrough's fixture: the standard players do all but putting the reward back
// and the tidying puzzle.

#include "interface/interface_hint.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

const ScriptRegistration kSampleKitchen{"sample_kitchen", [] {
                                          SceneScript script;
                                          script.tasks["put_back"] = [](Harness& harness) {
                                            harness.UseItem("teapot", "cupboard");
                                            harness.Wait(0.5);
                                          };
                                          // Left to right, as the expert rules ask; either mode accepts it.
                                          script.tasks["tidy_up"] = [](Harness& harness) {
                                            for (const char* item : {"paper_bag", "toy_bear", "violin"}) {
                                              if (tessel::GetVisible(item)) {
                                                harness.Click(item);
                                                harness.Wait(0.5);
                                                return;
                                              }
                                            }
                                            harness.Frame();
                                          };
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
