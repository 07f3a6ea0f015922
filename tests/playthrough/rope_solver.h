#pragma once

// How a player untangles the rope ring: the shortest run of clicks, found by a search over what the ring
// shows (which knot holds which rope ends, and the kind of every knot).

#include <optional>
#include <vector>

#include "scenes/high_wire/rope_ring.h"

namespace playthrough {

// The knots to click, in order, that leave no rope joining an up knot to a down knot, as few as there
// can be; nothing when no run of at most maxMoves clicks does it. An untangled ring needs none.
std::optional<std::vector<int>> UntangleRopes(const scenes::high_wire::RopeRing& ring, int maxMoves);

}  // namespace playthrough
