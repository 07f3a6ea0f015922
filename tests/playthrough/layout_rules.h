#pragma once

// The layout rules that decide whether a player can reach what a scene asks for, on one measured item.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace playthrough {

struct MeasuredItem {
  std::string name;
  engine::Bounds room;  // its rectangle in the room's design coordinates
  bool findable = false;
  double shown = 0;        // the share of its opaque pixels on the screen and hidden by nothing above
  bool reachable = false;  // a click can reach it somewhere
  std::string blocker;     // what takes a click at its middle, when it cannot be reached
};

// Whatever must be clicked has its centre in x 10..1014, y 185..700 and a spot that a click reaches; a
// findable is also at least 28 px on its longer side and shows at least half of itself. One line per breach.
std::vector<std::string> RuleBreaches(const MeasuredItem& item);

}  // namespace playthrough
