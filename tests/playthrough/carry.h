#pragma once

// Aiming a carried jigsaw piece: the scripts of the placement puzzles share it.

#include <string>

#include "engine/geometry.h"

namespace playthrough {

// Where the pointer must go so that the carried home piece lands on its place: the pointer moves by the
// gap between where the piece rides and where it belongs, in the screen's own units.
engine::Point CarryTarget(const std::string& home);

}  // namespace playthrough
