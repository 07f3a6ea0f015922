#include "engine/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unordered_map>
#include <vector>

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

// The file's pixels with straight alpha, or empty when it cannot be read: with a log line when `report`
// (off on the worker threads, whose failures the load itself reports again).
Pixels Decode(const std::string& file, bool report = true) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    if (report) Log("Cannot load the image '{}': {}", file, IMG_GetError());
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (report) Log("Cannot convert the image '{}': {}", file, SDL_GetError());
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

// Pictures decoded ahead, by the path that LoadTexture is asked for, with whether they are the @2x twin.
struct Prefetched {
  Pixels pixels;
  bool doubled = false;
};

std::unordered_map<std::string, Prefetched>& PrefetchedPictures() {
  static std::unordered_map<std::string, Prefetched> pictures;
  return pictures;
}

bool IsPicture(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".png" || extension == ".jpg";
}

// The path that LoadTexture is asked for: "x@2x.png" stands in for "x.png".
std::string AskedPath(const std::filesystem::path& file, bool& doubled) {
  std::string stem = file.stem().string();
  doubled = stem.ends_with("@2x");
  if (doubled) stem.resize(stem.size() - 3);
  return (file.parent_path() / (stem + file.extension().string())).string();
}

}  // namespace

int PrefetchPictures(const std::vector<std::filesystem::path>& folders, bool recursive) {
  struct Job {
    std::string file, asked;
    bool doubled = false;
    Pixels pixels;
  };
  std::vector<Job> jobs;
  const auto add = [&](const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || !IsPicture(entry.path())) return;
    Job job{.file = entry.path().string()};
    job.asked = AskedPath(entry.path(), job.doubled);
    jobs.push_back(std::move(job));
  };
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    if (recursive) {
      for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
           !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        add(*it);
    } else {
      for (auto it = std::filesystem::directory_iterator(folder, error);
           !error && it != std::filesystem::directory_iterator(); it.increment(error))
        add(*it);
    }
  }
  // Where both a picture and its @2x twin lie, the loader takes the twin.
  std::ranges::sort(jobs, [](const Job& a, const Job& b) {
    return a.asked != b.asked ? a.asked < b.asked : a.doubled > b.doubled;
  });
  std::erase_if(jobs, [&, previous = std::string()](const Job& job) mutable {
    const bool twin = job.asked == previous;
    previous = job.asked;
    return twin;
  });
  // The decoders' libraries are set up here, once, rather than by the first of several threads at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].pixels = Decode(jobs[i].file, false);
      if (!jobs[i].pixels.empty()) BleedEdgeColour(jobs[i].pixels);
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  for (unsigned i = 1; i < std::min<std::size_t>(cores, jobs.size()); ++i) workers.emplace_back(work);
  work();
  workers.clear();
  int decoded = 0;
  for (Job& job : jobs) {
    if (job.pixels.empty()) continue;
    PrefetchedPictures()[job.asked] = {std::move(job.pixels), job.doubled};
    ++decoded;
  }
  return decoded;
}

void DropPrefetched() {
  PrefetchedPictures().clear();
}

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
  bool useDoubled = false;
  Pixels pixels;
  if (const auto ready = PrefetchedPictures().find(path); ready != PrefetchedPictures().end()) {
    pixels = std::move(ready->second.pixels);
    useDoubled = ready->second.doubled;
    PrefetchedPictures().erase(ready);
  } else {
    const std::string doubled = DoubleResolutionPath(path);
    useDoubled = !doubled.empty() && IsFile(doubled);
    pixels = Decode(useDoubled ? doubled : path);
    if (pixels.empty()) return nullptr;
    BleedEdgeColour(pixels);
  }
  auto texture = renderer->MakeTexture(pixels, useDoubled ? 2.f : 1.f);
  if (!texture) return nullptr;
  // Drop what has been freed meanwhile, so that the cache does not grow over a long run.
  std::erase_if(cache, [](const auto& entry) { return entry.second.texture.expired(); });
  cache[path] = {texture, renderer->generation()};
  return texture;
}

}  // namespace engine
