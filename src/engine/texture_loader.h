#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/texture.h"

namespace engine {

// Loads a picture file (an absolute path) into a texture of the current renderer. When "x@2x.png" (or
// ".jpg") lies beside "x.png", that one is taken with scale 2, so it shows at half its pixel size.
// Textures are shared while anything holds them: the same path gives the same texture, and one that
// nothing holds any more is freed. A missing or undecodable file gives null and a log line naming it.
std::shared_ptr<Texture> LoadTexture(const std::string& path);

// While it lives, the picture files it was given (paths as LoadTexture takes them) are decoded ahead on
// the other cores, in their order, so that the LoadTexture calls for them only make their textures. A
// call for a picture that no core has begun decodes it at once itself; one under way is waited for.
// What nobody asked for is thrown away at the end. One batch at a time.
class DecodeAhead {
 public:
  explicit DecodeAhead(std::span<const std::string> paths);
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  struct Batch;

 private:
  std::unique_ptr<Batch> batch_;
};

// The @2x companion of a path ("a/b.png" -> "a/b@2x.png"), or "" when the path has no extension.
std::string DoubleResolutionPath(const std::string& path);

}  // namespace engine
