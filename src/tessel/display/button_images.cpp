#include "tessel/display/button_images.h"

#include "engine/log.h"
#include "engine/texture_loader.h"

namespace tessel {
namespace {

std::shared_ptr<engine::Texture> EnginePicture(const std::string& path, engine::Directory directory) {
  const auto file = engine::FilePath(path, directory);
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
