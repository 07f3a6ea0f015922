#include "tessel/display/button_images.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/texture_loader.h"

namespace tessel {
namespace {

// The texture loader takes an @2x twin in place of the file, so a baked "x@2x.png" alone will do.
std::shared_ptr<engine::Texture> EnginePicture(const std::string& path, engine::Directory directory) {
  auto file = engine::FilePath(path, directory);
  if (!file) {
    const std::string doubled = engine::DoubleResolutionPath(path);
    if (const auto twin = doubled.empty() ? std::nullopt : engine::FilePath(doubled, directory))
      file = twin->parent_path() / std::filesystem::path(path).filename();
  }
  return file ? engine::LoadTexture(file->string()) : nullptr;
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
