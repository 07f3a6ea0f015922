#pragma once

// Pinch zoom and pan of the game scene on touch builds: the handler of the root window's pinch layer.
// Its gesture belongs to the current game scene.

#include "engine/display_object.h"

namespace tessel {

// A first finger's "began" is not used, so it also clicks the item under it; a second finger's is.
bool PinchListener(const engine::TouchEvent& event);

// Ends any gesture: no tracked fingers, no pivot, no pinch distance.
void ClearGesture();

// A gesture is under way (a finger of the pinch layer is down).
bool IsGestureUnderway();

}  // namespace tessel
