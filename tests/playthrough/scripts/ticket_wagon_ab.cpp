// The abandoned ticket wagon. First visit: the planks come down, the album opens, and every torn piece
// is carried to its home on the photo's place; then the mended photo is touched. The second visit's
// steps are all standard ones.

#include <string>

#include "playthrough/carry.h"
#include "playthrough/harness.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

constexpr int kPieces = 17;

const ScriptRegistration kTicketWagonAb{"ticket_wagon_ab", [] {
                                          SceneScript script;
                                          script.tasks["look_around"] = [](Harness& harness) {
                                            if (tessel::GetVisible("planks")) {
                                              harness.Click("planks");
                                              harness.Wait(0.5);
                                              return;
                                            }
                                            harness.OpenCloseUp("photo_album");
                                          };
                                          script.tasks["collect_photo"] = [](Harness& harness) {
                                            for (int n = 1; n <= kPieces; ++n) {
                                              const std::string loose = "part_" + std::to_string(n);
                                              // A prompt that has dropped over the album hides some pieces
                                              // for a while; take another.
                                              if (!tessel::GetVisible(loose) || !harness.CanClick(loose))
                                                continue;
                                              const std::string home = loose + "_place";
                                              harness.DragTo(loose, [&] { return CarryTarget(home); });
                                              harness.Wait(0.3);
                                              return;
                                            }
                                            harness.Wait(0.5);
                                          };
                                          // The photo is the way into the wagon's day: one touch, and the
                                          // scene leaves.
                                          script.tasks["examine_photo"] = [](Harness& harness) {
                                            if (tessel::GetVisible("fade_screen")) return harness.Frame();
                                            harness.Click("photo");
                                          };
                                          return script;
                                        }};

}  // namespace
}  // namespace playthrough
