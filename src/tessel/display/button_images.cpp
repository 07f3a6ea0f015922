#include "tessel/display/button_images.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/texture_loader.h"

namespace tessel {
namespace {

// A picture baked only at twice the size is found through its @2x twin; the texture loader then takes the
// twin in place of the file it is given.
std::shared_ptr<engine::Texture> EnginePicture(const std::string& path, engine::Directory directory) {
  if (const auto file = engine::FilePath(path, directory)) return engine::LoadTexture(file->string());
  const std::string doubled = engine::DoubleResolutionPath(path);
  const auto twin = doubled.empty() ? std::nullopt : engine::FilePath(doubled, directory);
  if (!twin) return nullptr;
  return engine::LoadTexture((twin->parent_path() / std::filesystem::path(path).filename()).string());
}

PictureSource& Source() {
  static PictureSource source = EnginePicture;
  return source;
}

}  // namespace

void SetPictureSource(PictureSource source) {
  Source() = source ? std::move(source) : PictureSource(EnginePicture);
}

std::unique_ptr<engine::Image> LoadWidgetImage(const std::string& path, engine::Directory directory) {
  std::shared_ptr<engine::Texture> texture = Source()(path, directory);
  if (!texture) engine::Fatal("ERROR: Uknown image '" + path + "'");
  return std::make_unique<engine::Image>(std::move(texture));
}

}  // namespace tessel
