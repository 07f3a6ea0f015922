#include "engine/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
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

// The pixels ready to become a texture, with the scale they show at.
struct DecodedPicture {
  Pixels pixels;
  float scale = 1;
};

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The file's pixels with straight alpha, or empty when it cannot be read; then, when asked to report,
// with a log line. Off the main thread it does not report.
Pixels Decode(const std::string& file, bool report) {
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

// The file that stands for a path, the @2x twin when there is one, with the scale it shows at.
std::pair<std::string, float> FileFor(const std::string& path) {
  const std::string doubled = DoubleResolutionPath(path);
  if (!doubled.empty() && IsFile(doubled)) return {doubled, 2.f};
  return {path, 1.f};
}

// The pixels ready to become a texture: decoded, with the colour of the edges bled into the clear.
DecodedPicture DecodeForTexture(const std::string& path, bool report) {
  const auto [file, scale] = FileFor(path);
  DecodedPicture picture{Decode(file, report), scale};
  if (!picture.pixels.empty()) BleedEdgeColour(picture.pixels);
  return picture;
}

}  // namespace

struct DecodeAhead::Batch {
  enum State : int { kWaiting, kDecoding, kDone };
  struct Entry {
    std::string path;
    std::atomic<int> state = kWaiting;
    DecodedPicture picture;
  };

  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> byPath;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> stop = false;
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<std::jthread> workers;

  // Decodes the entry if nobody has begun it; then it is done.
  bool Claim(Entry& entry, bool report) {
    int waiting = kWaiting;
    if (!entry.state.compare_exchange_strong(waiting, kDecoding)) return false;
    entry.picture = DecodeForTexture(entry.path, report);
    {
      const std::lock_guard lock(mutex);
      entry.state = kDone;
    }
    finished.notify_all();
    return true;
  }

  void Work() {
    for (std::size_t i = next++; i < entries.size() && !stop; i = next++) Claim(entries[i], false);
  }

  // The picture of a path in the batch, decoded by now; nullopt for a path it does not hold.
  std::optional<DecodedPicture> Take(const std::string& path) {
    const auto it = byPath.find(path);
    if (it == byPath.end()) return std::nullopt;
    Entry& entry = entries[it->second];
    byPath.erase(it);
    if (Claim(entry, true)) return std::move(entry.picture);
    {
      std::unique_lock lock(mutex);
      finished.wait(lock, [&] { return entry.state == kDone; });
    }
    // A decode on another core stays silent; a failure there is decoded again here, to be reported.
    if (entry.picture.pixels.empty()) return DecodeForTexture(path, true);
    return std::move(entry.picture);
  }
};

namespace {
DecodeAhead::Batch* gBatch = nullptr;
}  // namespace

DecodeAhead::DecodeAhead(std::span<const std::string> paths) {
  if (gBatch || !Renderer::Current()) return;  // one at a time; without a video nothing becomes a texture
  auto batch = std::make_unique<Batch>();
  std::vector<const std::string*> wanted;
  for (const std::string& path : paths) {
    const auto cached = Cache().find(path);
    if (cached != Cache().end() && !cached->second.texture.expired()) continue;
    if (batch->byPath.contains(path)) continue;
    batch->byPath.emplace(path, wanted.size());
    wanted.push_back(&path);
  }
  if (wanted.size() < 2) return;
  batch->entries = std::vector<Batch::Entry>(wanted.size());
  for (std::size_t i = 0; i < wanted.size(); ++i) batch->entries[i].path = *wanted[i];
  // The decoders load themselves on first use; that must not happen on several threads at once.
  static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  (void)formats;
  const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
  const std::size_t helpers = std::min({cores - 1, std::size_t{8}, wanted.size()});
  for (std::size_t t = 0; t < helpers; ++t) batch->workers.emplace_back([b = batch.get()] { b->Work(); });
  batch_ = std::move(batch);
  gBatch = batch_.get();
}

DecodeAhead::~DecodeAhead() {
  if (!batch_) return;
  batch_->stop = true;
  batch_->workers.clear();  // joins them once their pictures are done
  gBatch = nullptr;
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
  std::optional<DecodedPicture> ahead = gBatch ? gBatch->Take(path) : std::nullopt;
  DecodedPicture picture = ahead ? std::move(*ahead) : DecodeForTexture(path, true);
  if (picture.pixels.empty()) return nullptr;
  auto texture = renderer->MakeTexture(picture.pixels, picture.scale);
  if (!texture) return nullptr;
  // Drop what has been freed meanwhile, so that the cache does not grow over a long run.
  std::erase_if(cache, [](const auto& entry) { return entry.second.texture.expired(); });
  cache[path] = {texture, renderer->generation()};
  return texture;
}

}  // namespace engine
