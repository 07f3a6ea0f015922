// The high wire: the standard players wait through the dizziness and the closing; this script untangles
// the rope ring from what it shows. It reads which knot each rope's snap hooks sit on and which knot is
// bare, works out the shortest run of clicks and clicks its first knot, then looks again.

#include <optional>
#include <string>
#include <vector>

#include "playthrough/harness.h"
#include "playthrough/rope_solver.h"
#include "playthrough/scripts.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

using scenes::high_wire::RopeRing;

constexpr int kLongestSolution = 12;

void Untangle(Harness& harness) {
  // The ring fades in first.
  if (tessel::GetAlpha("circle") < 1) return harness.Frame();
  const std::optional<RopeRing> ring = ReadRopeRing();
  if (!ring || ring->Solved()) return harness.Frame();
  const std::optional<std::vector<int>> plan = UntangleRopes(*ring, kLongestSolution);
  if (!plan || plan->empty()) return harness.Frame();
  const std::string knot = RopeKnotName(plan->front());
  if (!harness.CanClick(knot)) return harness.Wait(0.3);
  harness.Click(knot);
  harness.Wait(0.4);
}

const ScriptRegistration kHighWire{"high_wire", [] {
                                     SceneScript script;
                                     script.tasks["ropewalker"] = Untangle;
                                     return script;
                                   }};

}  // namespace
}  // namespace playthrough
