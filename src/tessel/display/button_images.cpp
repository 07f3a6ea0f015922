#include "tessel/display/button_images.h"

#include "engine/log.h"

namespace tessel {
namespace {

// The engine's own loader comes in with the picture side of the engine.
std::shared_ptr<engine::Texture> EnginePicture(const std::string& /*path*/, ImageRoot /*root*/) {
  return nullptr;
}

PictureSource& Source() {
  static PictureSource source = EnginePicture;
  return source;
}

}  // namespace

void SetPictureSource(PictureSource source) {
  Source() = source ? std::move(source) : PictureSource(EnginePicture);
}

std::unique_ptr<engine::Image> LoadWidgetImage(const std::string& path, ImageRoot root) {
  std::shared_ptr<engine::Texture> texture = Source()(path, root);
  if (!texture) engine::Fatal("ERROR: Uknown image '" + path + "'");
  return std::make_unique<engine::Image>(std::move(texture));
}

}  // namespace tessel
