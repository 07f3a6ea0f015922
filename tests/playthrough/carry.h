#pragma once

// Aiming a carried jigsaw piece: the scripts of the placement puzzles share it.

#include <string>

#include "engine/geometry.h"

namespace playthrough {

// Where the pointer must go so that the carried home piece lands on its place: the pointer moves by the
// gap between where the piece rides and where it belongs, in the screen's own units.
engine::Point CarryTarget(const std::string& home);

class Harness;

// A piece that someone else took up (on a desktop it rides the pointer until the next click) is laid at
// its home; when refused there (out of turn in expert mode) it goes back by a click on the shade beside
// the close-up's `panel`. True when a piece was in hand.
bool LayDownCarried(Harness& harness, const std::string& panel);

}  // namespace playthrough
