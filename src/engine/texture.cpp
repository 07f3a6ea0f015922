/*
 * Keeps the set of live textures, which constructor and destructor maintain, so that the static
 * functions can clear their handles or add up their sizes.
 */
#include "engine/texture.h"

#include <SDL.h>

#include <unordered_set>

namespace engine {
namespace {

// Never destroyed: pictures held by static objects (the stage) may go after every other static.
std::unordered_set<Texture*>& LiveTextures() {
  static auto* textures = new std::unordered_set<Texture*>;
  return *textures;
}

std::uint64_t next_serial = 1;

}  // namespace

Texture::Texture(SDL_Texture* native, int w, int h, float scale)
    : native_(native),
      serial_(next_serial++),
      pixelWidth_(w),
      pixelHeight_(h),
      scale_(scale > 0 ? scale : 1) {
  LiveTextures().insert(this);
}

Texture::~Texture() {
  LiveTextures().erase(this);
  // The handle is null after ForgetAllHandles; the renderer has then freed the picture, and
  // destroying it here would free it twice.
  if (native_) SDL_DestroyTexture(native_);
}

void Texture::ForgetAllHandles() {
  for (Texture* texture : LiveTextures()) texture->native_ = nullptr;
}

std::size_t Texture::BytesInUse() {
  std::size_t bytes = 0;
  for (const Texture* texture : LiveTextures()) {
    // Sizes count even for textures whose handle was forgotten.
    bytes +=
        static_cast<std::size_t>(texture->pixelWidth_) * static_cast<std::size_t>(texture->pixelHeight_) * 4;
  }
  return bytes;
}

}  // namespace engine
