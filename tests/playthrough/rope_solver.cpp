#include "playthrough/rope_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tessel/display/item_ops.h"

namespace playthrough {

using scenes::high_wire::KnotKind;
using scenes::high_wire::RopeRing;

namespace {

// The ends on one knot always move together, so the search moves bundles: each knot that holds ends at
// the start is a bundle, and a click takes a bundle into the empty knot.
class Search {
 public:
  explicit Search(const RopeRing& ring) : ring_(ring), empty_(ring.EmptyKnot()) {
    std::array<int, kMaxKnots + 1> bundleOf{};
    bundleOf.fill(-1);
    for (int knot = 1; knot <= ring.Knots(); ++knot) {
      if (ring.RopesOn(knot).empty()) continue;
      bundleOf[static_cast<std::size_t>(knot)] = static_cast<int>(at_.size());
      at_.push_back(knot);
    }
    for (const RopeRing::Rope& rope : ring.ropes())
      ropes_.push_back(
          {bundleOf[static_cast<std::size_t>(rope.first)], bundleOf[static_cast<std::size_t>(rope.second)]});
  }

  std::optional<std::vector<int>> Run(int maxMoves) {
    for (int bound = Estimate(); bound <= maxMoves; ++bound) {
      path_.clear();
      if (Deepen(bound, -1)) return path_;
    }
    return std::nullopt;
  }

 private:
  static constexpr int kMaxKnots = 64;

  bool Mixed(const std::array<int, 2>& rope) const {
    return ring_.Kind(at_[static_cast<std::size_t>(rope[0])]) !=
           ring_.Kind(at_[static_cast<std::size_t>(rope[1])]);
  }

  // A bound from below: each mixed rope needs one of its bundles moved, and mixed ropes that share no
  // bundle need a move each, so any set of such ropes counts.
  int Estimate() const {
    std::vector<bool> used(at_.size(), false);
    int count = 0;
    for (const auto& rope : ropes_) {
      if (!Mixed(rope)) continue;
      const auto a = static_cast<std::size_t>(rope[0]), b = static_cast<std::size_t>(rope[1]);
      if (used[a] || used[b]) continue;
      used[a] = used[b] = true;
      ++count;
    }
    return count;
  }

  bool CanMove(int bundle) const {
    for (const auto& rope : ropes_) {
      if (rope[0] != bundle && rope[1] != bundle) continue;
      const int other = rope[0] == bundle ? rope[1] : rope[0];
      if (RopeRing::TooClose(at_[static_cast<std::size_t>(other)], empty_, ring_.Knots())) return false;
    }
    return true;
  }

  bool Deepen(int movesLeft, int lastMoved) {
    const int estimate = Estimate();
    if (estimate == 0) return true;
    if (estimate > movesLeft) return false;
    for (int bundle = 0; bundle < static_cast<int>(at_.size()); ++bundle) {
      // Moving the last bundle again would only take it back.
      if (bundle == lastMoved || !CanMove(bundle)) continue;
      int& at = at_[static_cast<std::size_t>(bundle)];
      const int from = at;
      path_.push_back(from);
      at = empty_;
      empty_ = from;
      if (Deepen(movesLeft - 1, bundle)) return true;
      empty_ = at;
      at = from;
      path_.pop_back();
    }
    return false;
  }

  const RopeRing& ring_;
  std::vector<int> at_;                    // the knot of each bundle
  std::vector<std::array<int, 2>> ropes_;  // the bundles of each rope's ends
  int empty_;
  std::vector<int> path_;
};

constexpr int kKnots = 14;
constexpr int kRopes = 12;
constexpr float kHookOffset = 8;  // a hook hangs this far under (first end) or over (second end) its knot

KnotKind Kind(int k) {
  return k <= kKnots / 2 ? KnotKind::kUp : KnotKind::kDown;
}

// The knot whose middle lies at the point, within a few pixels.
std::optional<int> KnotAt(engine::Point at) {
  for (int k = 1; k <= kKnots; ++k) {
    const engine::Point knot = tessel::GetPosition(RopeKnotName(k));
    if (std::hypot(knot.x - at.x, knot.y - at.y) < 2) return k;
  }
  return std::nullopt;
}

}  // namespace

std::string RopeKnotName(int k) {
  return std::string(k <= kKnots / 2 ? "knot_up_" : "knot_down_") + std::to_string(k);
}

std::optional<RopeRing> ReadRopeRing() {
  std::vector<KnotKind> kinds;
  std::optional<int> empty;
  for (int k = 1; k <= kKnots; ++k) {
    kinds.push_back(Kind(k));
    if (tessel::GetVisible("empty_" + RopeKnotName(k))) empty = k;
  }
  if (!empty) return std::nullopt;
  std::vector<RopeRing::Rope> ropes;
  for (int i = 1; i <= kRopes; ++i) {
    const std::string first = "hook_alias_" + std::to_string(2 * i - 1);
    const std::string second = "hook_alias_" + std::to_string(2 * i);
    if (!tessel::GetVisible(first)) continue;
    const engine::Point a = tessel::GetPosition(first), b = tessel::GetPosition(second);
    const std::optional<int> from = KnotAt({a.x, a.y - kHookOffset}), to = KnotAt({b.x, b.y + kHookOffset});
    if (!from || !to) return std::nullopt;
    ropes.push_back({.first = *from, .second = *to});
  }
  return RopeRing(std::move(kinds), std::move(ropes), *empty);
}

std::optional<std::vector<int>> UntangleRopes(const RopeRing& ring, int maxMoves) {
  return Search(ring).Run(maxMoves);
}

}  // namespace playthrough
