#pragma once

// The rules of the rope ring high over the ring, apart from its pictures. N knots stand around the ring,
// numbered 1 to N so that knot 1 and knot N are neighbours; each is an up knot or a down knot. Every rope
// has two ends, each on a knot, and one knot holds no end. A click on a knot moves every end on it into
// the empty knot together, unless a rope would then have its two ends on one knot or on neighbours; the
// clicked knot becomes the empty one. The ring is untangled when no rope joins an up knot to a down knot.

#include <vector>

namespace scenes::high_wire {

enum class KnotKind { kUp, kDown };

class RopeRing {
 public:
  struct Rope {
    int first = 0, second = 0;  // the knots of its two ends
    bool operator==(const Rope&) const = default;
  };

  enum class Outcome {
    kIgnored,   // the empty knot, or no knot of the ring
    kTooClose,  // a rope's ends would meet or lie side by side: nothing moved
    kMoved,
  };
  struct Move {
    Outcome outcome = Outcome::kIgnored;
    std::vector<int> ropes;  // the ropes whose ends moved, 0-based
    int from = 0, to = 0;    // the clicked knot and the knot the ends went to
  };

  // kinds[k - 1] is the kind of knot k; no rope yet, and no knot empty.
  explicit RopeRing(std::vector<KnotKind> kinds);
  // A ring as it stands: its ropes' ends and its empty knot.
  RopeRing(std::vector<KnotKind> kinds, std::vector<Rope> ropes, int empty);

  // The deal. `up` and `down` are the knots of each kind in a shuffled order. Rope r (from 1) takes its
  // first end on up[r] while r is at most the number of up knots, then on the up knots before the last,
  // going back down the list; its second end on down[r] while r is below the number of down knots, then
  // again from down[1]. The last down knot stays empty. Throws std::invalid_argument when the knots
  // cannot take that many ropes.
  void Deal(const std::vector<int>& up, const std::vector<int>& down, int ropes);

  // Two knots of a ring of n are too close for one rope when they are one and the same or neighbours.
  static bool TooClose(int a, int b, int n);

  Move Click(int knot);
  bool Solved() const;

  int Knots() const { return static_cast<int>(kinds_.size()); }
  KnotKind Kind(int knot) const { return kinds_[static_cast<std::size_t>(knot - 1)]; }
  int EmptyKnot() const { return empty_; }
  const std::vector<Rope>& ropes() const { return ropes_; }
  // The ropes with an end on the knot, 0-based, each once.
  std::vector<int> RopesOn(int knot) const;

  bool operator==(const RopeRing&) const = default;

 private:
  std::vector<KnotKind> kinds_;
  std::vector<Rope> ropes_;
  int empty_ = 0;
};

}  // namespace scenes::high_wire
