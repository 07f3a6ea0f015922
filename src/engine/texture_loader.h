#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

namespace engine {

// Loads a picture file (an absolute path) into a texture of the current renderer. When "x@2x.png" (or
// ".jpg") lies beside "x.png", that one is taken with scale 2, so it shows at half its pixel size.
// Textures are shared while anything holds them: the same path gives the same texture, and one that
// nothing holds any more is freed. A missing or undecodable file gives null and a log line naming it.
std::shared_ptr<Texture> LoadTexture(const std::string& path);

// The @2x companion of a path ("a/b.png" -> "a/b@2x.png"), or "" when the path has no extension.
std::string DoubleResolutionPath(const std::string& path);

}  // namespace engine
