#pragma once

// The content area as the engine's video reports it. The app copies it here once the content size is
// chosen, and again after a resize; the root window, its zoom and the text items read it.

#include "engine/geometry.h"

namespace tessel {

struct ContentArea {
  float width = 1024, height = 768;                  // content size, landscape
  float viewableWidth = 1024, viewableHeight = 768;  // the part of it that the screen shows
  engine::Point screenOrigin;                        // content coordinates of the screen's top-left corner
  float scaleY = 1;                                  // vertical content units per device pixel
};

inline ContentArea gContentArea;

}  // namespace tessel
