#pragma once

// Placement puzzles carry a piece's home picture on the pointer ("part_3_place" rides while "part_3" is
// carried). Where the pointer must go so that the carried piece lands on its place: it moves by the gap
// between where the piece rides and where it belongs, in the screen's own units.

#include <string>

#include "engine/geometry.h"

namespace playthrough {

engine::Point PointerOverHome(const std::string& home);

}  // namespace playthrough
