#pragma once

#include <memory>

#include "engine/display_object.h"
#include "engine/texture.h"

namespace engine {

// Renders an object and its subtree into a new texture that covers its content bounds, at the device's
// pixel density (so it shows at the bounds' size in design pixels). The object is drawn with its own
// transform and alpha, as if its ancestors were plain; null when no video is open or the bounds are empty.
std::shared_ptr<Texture> Capture(const DisplayObject& object);

}  // namespace engine
