#pragma once

// The content area as the display layer sees it: its size in design pixels and where the visible
// screen's top-left corner lies in content coordinates. Start-up sets it from the video's mapping and
// again after every resize; kMax sizes, kCenter positions and window alignment read it.

#include "engine/geometry.h"

namespace tessel {

struct ContentArea {
  float width = 1024, height = 768;
  engine::Point screenOrigin;  // content coordinates of the visible screen's top-left corner
};

inline ContentArea gContentArea;

}  // namespace tessel
