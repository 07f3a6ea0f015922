#pragma once

// Desktop hover: the global pointer movement moves the custom cursor and enters and leaves hover targets
// (items with the hover flag, button images). Only the root window's tree is searched.

#include "engine/geometry.h"

namespace tessel {

// The entry of the engine's pointer-movement events, in content coordinates. Nothing without the cursor
// group, that is on touch builds.
void OnPointerMoved(engine::Point content);

// Forgets the hovered object, without leaving it, and the pointer's previous position: a new root window
// starts afresh.
void ResetHover();

namespace gSDK {

// Runs the hover dispatch again at the cursor's previous position, first forgetting the hovered object
// when reset is set. Nothing without the cursor group.
void DispatchMouseListener(bool reset);

}  // namespace gSDK
}  // namespace tessel
