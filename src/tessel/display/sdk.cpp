/*
 * Wraps the engine's clock, memory, window, file and picture calls in the plain functions that
 * game code uses. Most keep nothing between calls; the exceptions are the preloaded textures and
 * the settings GraphicsAsset and StoreLinks, which are read anew on each call. SaveImage is the
 * longest path: it finds an item through the registry, draws it to a texture, reads the pixels
 * back and writes a PNG.
 */
#include "tessel/display/sdk.h"

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (its header does not ship with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <memory>
#include <vector>

#include "engine/capture.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/screenshot.h"
#include "engine/system.h"
#include "engine/texture_loader.h"
#include "engine/texture_pixels.h"
#include "tessel/display/registry.h"

namespace tessel::gSDK {

double GetTimer() {
  return engine::NowMs();
}

double CollectGarbage(std::string_view option) {
  if (option != "count") return 0;
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator stands in for the C library's, which then counts nothing.
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024.0;
#else
  const struct mallinfo2 heap = mallinfo2();
  // The C library serves large blocks by mmap and counts them in hblkhd, apart from uordblks, so
  // the sum is needed to include them.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
#endif
}

double GetInfo(std::string_view key) {
  if (key == "textureMemoryUsed") return static_cast<double>(engine::Texture::BytesInUse());
  return 0;
}

std::string GetOrientation() {
  return "landscapeRight";
}

void SetScreenMode(bool full) {
  engine::SetFullscreen(full);
}

bool GetScreenMode() {
  return engine::IsFullscreen();
}

std::optional<std::string> GetFilePath(std::string_view name, FileDirectory dir) {
  const auto path = engine::FilePath(name, dir);
  if (!path) return std::nullopt;
  return path->string();
}

void OpenURL(std::string_view url) {
  engine::OpenUrl(url);
}

std::string GetGraphicsAsset(std::string_view path) {
  if (GraphicsAsset.empty()) return std::string(path);
  // With the prefix "hd", "ui/a.png" becomes "hd/ui/a.png". The slash is added here, so the prefix
  // should not end in one.
  return GraphicsAsset + "/" + std::string(path);
}

std::string GetAssetPath(std::string_view path) {
  return std::string(path);
}

std::string Preload(std::string_view file) {
  // Held for the rest of the run: the texture cache lets go of a picture that nothing holds.
  static std::vector<std::shared_ptr<engine::Texture>> preloaded;
  // The GraphicsAsset prefix is not added here, so the caller passes the whole resource path. A
  // file that is found but gives no texture is passed over without a log line.
  if (const auto path = GetFilePath(file, Resources)) {
    if (auto texture = engine::LoadTexture(*path)) preloaded.push_back(std::move(texture));
  } else {
    engine::Log("Preload: Missing file '{}'", file);
  }
  return std::string(file);
}

bool SaveImage(std::string_view name, std::optional<std::string_view> file) {
  const engine::DisplayObject* object = GetObject(name);
  if (!object) {
    engine::Log("SaveImage: Unknown window name '{}'", name);
    return false;
  }
  if (!file) {
    engine::Log("SaveImage: there is no photo library to save '{}' into", name);
    return false;
  }
  const auto path = GetFilePath(*file, Documents);
  const auto picture = engine::Capture(*object);
  engine::Renderer* renderer = engine::Renderer::Current();
  // Reading the pixels back needs a current renderer, so a call made without one ends here and
  // writes no file.
  if (!path || !picture || !renderer) {
    engine::Log("SaveImage: cannot make a picture of '{}'", name);
    return false;
  }
  engine::Pixels pixels = renderer->ReadTexture(*picture);
  // PNG stores colours not multiplied by alpha. Half-transparent white read back as 128, 128, 128,
  // 128 has to become 255, 255, 255, 128, or soft edges would look dark in the file.
  engine::Unpremultiply(pixels);
  return engine::SavePng(pixels, *path);
}

void RateApp(std::optional<std::string_view> url) {
  // Only a missing url falls back to the rating page; one that is given but empty opens nothing.
  const std::string address = url ? std::string(*url) : StoreLinks.ratingPage;
  if (!address.empty()) engine::OpenUrl(address);
}

void AppStore(std::string_view id) {
  std::string address = StoreLinks.productPage;
  if (address.empty()) return;
  // Replaces the first "{id}", four characters long: "item/{id}/view" with "42" gives
  // "item/42/view". A link without the mark is opened as it stands.
  if (const auto at = address.find("{id}"); at != std::string::npos) address.replace(at, 4, id);
  engine::OpenUrl(address);
}

}  // namespace tessel::gSDK
