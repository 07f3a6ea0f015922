/*
 * Places the device rectangle in the window, then derives from it one scale and two offsets, from
 * which every later conversion follows.
 */
#include "engine/video_layout.h"

#include <algorithm>

namespace engine {

PixelRect DeviceRect(int windowPixelWidth, int windowPixelHeight, DeviceShape shape) {
  const int w = std::max(0, windowPixelWidth), h = std::max(0, windowPixelHeight);
  if (shape == DeviceShape::kWholeWindow) return {0, 0, w, h};
  // Integer arithmetic keeps the 4:3 rectangle exact: a 1920 x 1080 window gives 1440 x 1080.
  int dw = w, dh = h;
  // Cross-multiplying avoids a division. A 1024 x 1024 window is not wider than 4:3, so it keeps
  // its width, gets height 768 and starts at y 128.
  if (static_cast<long long>(w) * 3 > static_cast<long long>(h) * 4) {
    dw = h * 4 / 3;
  } else {
    dh = w * 3 / 4;
  }
  return {(w - dw) / 2, (h - dh) / 2, dw, dh};
}

ContentMapping::ContentMapping(PixelRect device, float contentWidth, float contentHeight)
    : device_(device), contentWidth_(contentWidth), contentHeight_(contentHeight) {
  // An empty size leaves scale 1 and offsets 0, so the divisions by scale_ never meet zero.
  if (contentWidth <= 0 || contentHeight <= 0 || device.width <= 0 || device.height <= 0) return;
  const float sx = static_cast<float>(device.width) / contentWidth;
  const float sy = static_cast<float>(device.height) / contentHeight;
  // The larger ratio covers the device. Content 1024 x 768 on 1920 x 1080 takes 1.875, not
  // 1.40625; it becomes 1440 high, so offsetY_ is -180.
  scale_ = std::max(sx, sy);
  offsetX_ = (static_cast<float>(device.width) - contentWidth * scale_) / 2;
  offsetY_ = (static_cast<float>(device.height) - contentHeight * scale_) / 2;
}

Point ContentMapping::WindowPixelsToContent(Point windowPixels) const {
  return {(windowPixels.x - static_cast<float>(device_.x) - offsetX_) / scale_,
          (windowPixels.y - static_cast<float>(device_.y) - offsetY_) / scale_};
}

}  // namespace engine
