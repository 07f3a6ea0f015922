// The high wire: the standard players wait through the dizziness and the closing; this script untangles
// the rope ring from what it shows. It reads which knot each rope's snap hooks sit on and which knot is
// bare, works out the shortest run of clicks and clicks its first knot, then looks again.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/harness.h"
#include "playthrough/rope_solver.h"
#include "playthrough/scripts.h"
#include "scenes/high_wire/rope_ring.h"
#include "tessel/base/items.h"
#include "tessel/display/item_ops.h"

namespace playthrough {
namespace {

using scenes::high_wire::KnotKind;
using scenes::high_wire::RopeRing;

constexpr int kKnots = 14;
constexpr int kRopes = 12;
constexpr int kLongestSolution = 12;
constexpr float kHookOffset = 8;  // a hook hangs this far under (first end) or over (second end) its knot

std::string KnotName(int k) {
  return std::string(k <= kKnots / 2 ? "knot_up_" : "knot_down_") + std::to_string(k);
}

KnotKind Kind(int k) {
  return k <= kKnots / 2 ? KnotKind::kUp : KnotKind::kDown;
}

// The knot whose middle lies at the point, within a few pixels.
std::optional<int> KnotAt(engine::Point at) {
  for (int k = 1; k <= kKnots; ++k) {
    const engine::Point knot = tessel::GetPosition(KnotName(k));
    if (std::hypot(knot.x - at.x, knot.y - at.y) < 2) return k;
  }
  return std::nullopt;
}

// The ring as the player sees it; nothing while a hook is off its knot.
std::optional<RopeRing> ReadRing() {
  std::vector<KnotKind> kinds;
  std::optional<int> empty;
  for (int k = 1; k <= kKnots; ++k) {
    kinds.push_back(Kind(k));
    if (tessel::GetVisible("empty_" + KnotName(k))) empty = k;
  }
  if (!empty) return std::nullopt;
  std::vector<RopeRing::Rope> ropes;
  for (int i = 1; i <= kRopes; ++i) {
    const std::string first = "hook_alias_" + std::to_string(2 * i - 1),
                      second = "hook_alias_" + std::to_string(2 * i);
    if (!tessel::GetVisible(first)) continue;
    const engine::Point a = tessel::GetPosition(first), b = tessel::GetPosition(second);
    const std::optional<int> from = KnotAt({a.x, a.y - kHookOffset}), to = KnotAt({b.x, b.y + kHookOffset});
    if (!from || !to) return std::nullopt;
    ropes.push_back({.first = *from, .second = *to});
  }
  return RopeRing(std::move(kinds), std::move(ropes), *empty);
}

void Untangle(Harness& harness) {
  // The ring fades in first.
  if (tessel::GetAlpha("circle") < 1) return harness.Frame();
  const std::optional<RopeRing> ring = ReadRing();
  if (!ring || ring->Solved()) return harness.Frame();
  const std::optional<std::vector<int>> plan = UntangleRopes(*ring, kLongestSolution);
  if (!plan || plan->empty()) return harness.Frame();
  const std::string knot = KnotName(plan->front());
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
