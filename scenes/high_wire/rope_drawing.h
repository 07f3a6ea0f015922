#pragma once

// How a rope of the rope ring is drawn between its two snap hooks: a laid hemp or dyed rope that sags a
// little under its weight, its strands twisting along it, each rope in a dye of its own.

#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/geometry.h"

namespace scenes::high_wire {

// The dye of rope index (0-based); every rope of the ring has another.
engine::Color RopeColor(int index);

// The rope's middle line from one end to the other, sagging by a share of its length.
std::vector<engine::Point> SaggingRope(engine::Point from, engine::Point to);

// The rope as a window of lines under the name: its shadow, its body and the twist of its strands.
std::unique_ptr<engine::DisplayObject> RopeLine(const std::string& name, int index, engine::Point from,
                                                engine::Point to);

}  // namespace scenes::high_wire
