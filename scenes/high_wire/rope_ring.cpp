/*
 * Keeps the ropes as pairs of knot numbers and plays the puzzle on them. Deal lays out the ropes
 * and sets the empty knot, Click moves ends into that knot, and Solved compares the kinds at the
 * two ends of each rope. Knot numbers start at 1 and the vectors at 0, so lookups subtract one.
 */
#include "scenes/high_wire/rope_ring.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace scenes::high_wire {

RopeRing::RopeRing(std::vector<KnotKind> kinds) : kinds_(std::move(kinds)) {}

RopeRing::RopeRing(std::vector<KnotKind> kinds, std::vector<Rope> ropes, int empty)
    : kinds_(std::move(kinds)), ropes_(std::move(ropes)), empty_(empty) {}

void RopeRing::Deal(const std::vector<int>& up, const std::vector<int>& down, int ropes) {
  const int nu = static_cast<int>(up.size()), nd = static_cast<int>(down.size());
  // The first ends come back down the up knots from the one before the last; the second ends never
  // reach the last down knot, which stays empty.
  if (nd < 2 || ropes < 0 || ropes > 2 * nu - 1 || ropes > 2 * nd - 2)
    throw std::invalid_argument("the rope ring cannot take that many ropes");
  const auto at = [](const std::vector<int>& knots, int r) { return knots[static_cast<std::size_t>(r - 1)]; };
  // Cleared only after the check, so a refused deal leaves the ring as it was.
  ropes_.clear();
  // With 6 up and 7 down knots, rope 7 takes up[5] and down[1]; at most 11 ropes fit.
  for (int r = 1; r <= ropes; ++r)
    ropes_.push_back({.first = r <= nu ? at(up, r) : at(up, 2 * nu - r),
                      .second = r < nd ? at(down, r) : at(down, r - nd + 1)});
  empty_ = at(down, nd);
}

bool RopeRing::TooClose(int a, int b, int n) {
  return std::abs(a - b) < 2 || (a == 1 && b == n) || (a == n && b == 1);
}

std::vector<int> RopeRing::RopesOn(int knot) const {
  std::vector<int> on;
  for (std::size_t i = 0; i < ropes_.size(); ++i)
    if (ropes_[i].first == knot || ropes_[i].second == knot) on.push_back(static_cast<int>(i));
  return on;
}

RopeRing::Move RopeRing::Click(int knot) {
  Move move{.from = knot, .to = empty_};
  if (knot < 1 || knot > Knots() || knot == empty_) return move;
  move.ropes = RopesOn(knot);
  // Every rope is tested before an end moves, so a refusal changes nothing. A knot without ropes
  // passes and simply becomes the empty one.
  for (const int i : move.ropes) {
    const Rope& rope = ropes_[static_cast<std::size_t>(i)];
    const int other = rope.first == knot ? rope.second : rope.first;
    if (TooClose(other, empty_, Knots())) {
      move.outcome = Outcome::kTooClose;
      move.ropes.clear();
      return move;
    }
  }
  for (const int i : move.ropes) {
    Rope& rope = ropes_[static_cast<std::size_t>(i)];
    if (rope.first == knot) rope.first = empty_;
    if (rope.second == knot) rope.second = empty_;
  }
  // Set last, because the loop above still needs the old empty knot as its target.
  empty_ = knot;
  move.outcome = Outcome::kMoved;
  return move;
}

bool RopeRing::Solved() const {
  // A ring without ropes counts as solved.
  for (const Rope& rope : ropes_)
    if (Kind(rope.first) != Kind(rope.second)) return false;
  return true;
}

}  // namespace scenes::high_wire
