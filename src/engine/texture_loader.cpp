#include "engine/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture_pixels.h"

namespace engine {
namespace {

struct CachedTexture {
  std::weak_ptr<Texture> texture;
  std::uint64_t generation = 0;  // of the renderer that made it
};

std::unordered_map<std::string, CachedTexture>& Cache() {
  static std::unordered_map<std::string, CachedTexture> cache;
  return cache;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The file's pixels with straight alpha, or empty (with a log line) when it cannot be read.
Pixels Decode(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log("Cannot load the image '{}': {}", file, IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log("Cannot convert the image '{}': {}", file, SDL_GetError());
    return {};
  }
  Pixels pixels(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&pixels.at(0, y), source + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * sizeof(Rgba8));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace

std::string DoubleResolutionPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

std::shared_ptr<Texture> LoadTexture(const std::string& path) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) {
    Log("Cannot load the image '{}': no video is open", path);
    return nullptr;
  }
  auto& cache = Cache();
  if (const auto it = cache.find(path);
      it != cache.end() && it->second.generation == renderer->generation()) {
    if (auto texture = it->second.texture.lock()) return texture;
  }
  const std::string doubled = DoubleResolutionPath(path);
  const bool useDoubled = !doubled.empty() && IsFile(doubled);
  Pixels pixels = Decode(useDoubled ? doubled : path);
  if (pixels.empty()) return nullptr;
  BleedEdgeColour(pixels);
  auto texture = renderer->MakeTexture(pixels, useDoubled ? 2.f : 1.f);
  if (!texture) return nullptr;
  // Drop what has been freed meanwhile, so that the cache does not grow over a long run.
  std::erase_if(cache, [](const auto& entry) { return entry.second.texture.expired(); });
  cache[path] = {texture, renderer->generation()};
  return texture;
}

}  // namespace engine
