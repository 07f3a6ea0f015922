#pragma once

// How a player loads Big Ivo's barbell: the fewest plate moves from any arrangement of the plates to both
// ends complete, found by a breadth-first search from both ends over the puzzle's own rules. Plates of one
// size are interchangeable, so the search looks at sizes only.

#include <optional>
#include <string_view>
#include <vector>

#include "scenes/strongmans_gym/heavy_plates.h"

namespace playthrough {

// One plate taken from the top of one bar and slid onto another.
struct PlateMove {
  std::string_view from, to;
  bool operator==(const PlateMove&) const = default;
};

// The moves, in order; nothing when no sequence of allowed moves solves the board (the search also fails
// when a move cannot be undone, which the search from the solution relies on).
std::optional<std::vector<PlateMove>> LoadBarbell(const scenes::strongmans_gym::HeavyPlates& from);

}  // namespace playthrough
