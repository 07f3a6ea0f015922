#pragma once

// How a player untangles the rope ring: the shortest run of clicks, found by a search over what the ring
// shows (which knot holds which rope ends, and the kind of every knot).

#include <optional>
#include <string>
#include <vector>

#include "scenes/high_wire/rope_ring.h"

namespace playthrough {

// The rope ring as the scene shows it: which knot each rope's snap hooks sit on and which knot is bare;
// nothing while a hook is off its knot or no knot is bare.
std::optional<scenes::high_wire::RopeRing> ReadRopeRing();
// The item of knot k of the ring.
std::string RopeKnotName(int k);

// The knots to click, in order, that leave no rope joining an up knot to a down knot, as few as there
// can be; nothing when no run of at most maxMoves clicks does it. An untangled ring needs none.
std::optional<std::vector<int>> UntangleRopes(const scenes::high_wire::RopeRing& ring, int maxMoves);

}  // namespace playthrough
