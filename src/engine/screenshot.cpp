/*
 * Writes pixels to a PNG file by wrapping them in a temporary SDL surface that SDL_image then
 * encodes.
 */
#include "engine/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log.h"

namespace engine {

bool SavePng(const Pixels& pixels, const std::string& path) {
  if (pixels.empty()) {
    Log("Cannot save the picture '{}': there are no pixels", path);
    return false;
  }
  // SDL only reads the pixels here, whatever the signature says.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(pixels.data.data()), pixels.width, pixels.height, 32,
      pixels.width * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log("Cannot save the picture '{}': {}", path, SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log("Cannot save the picture '{}': {}", path, IMG_GetError());
  // The surface only borrows the pixel memory, so freeing it leaves the caller's data intact; it
  // is freed whether or not the saving worked.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
