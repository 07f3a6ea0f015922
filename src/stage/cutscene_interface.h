#pragma once

// The overlay of a cut scene, above its full-screen fade: the invisible "skip_area" over the picture, and
// "cutscene_elements", the caption bar at the bottom and the button bar at the top with the next-shot and
// skip-all buttons, faded in and out with every shot. Building it marks the scene as one with its own
// interface, so the panel's lifecycle leaves it alone.

#include <memory>

#include "engine/display_object.h"
#include "stage/scene.h"

namespace stage {

// The group "cutscene_interface"; its skip-all button completes the scene.
std::unique_ptr<engine::DisplayObject> CutsceneInterface(Scene& scene);

}  // namespace stage
