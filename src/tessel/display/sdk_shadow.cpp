#include "engine/blur.h"
#include "engine/capture.h"
#include "engine/display_object.h"
#include "tessel/base/content_area.h"
#include "tessel/display/item_ops.h"

namespace tessel::gSDK {

std::unique_ptr<engine::DisplayObject> Shadow(float w, float h, float blur) {
  // The clear margin widens the captured picture, so that the blur has room to spread.
  engine::Group shape;
  shape.x = gContentArea.width / 2;
  shape.y = gContentArea.height / 2;
  auto* margin = shape.Insert(std::make_unique<engine::RectShape>(w + blur, h + blur));
  margin->fill = {1, 1, 1, 0};
  shape.Insert(std::make_unique<engine::RectShape>(w, h))->fill = {0, 0, 0, 1};

  const auto picture = engine::Capture(shape);
  if (!picture) return nullptr;
  auto shadow = std::make_unique<engine::Image>(engine::BlurTexture(*picture, blur, blur));
  shadow->alpha = 0.3f;
  return shadow;
}

}  // namespace tessel::gSDK
