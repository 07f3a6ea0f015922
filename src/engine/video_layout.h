#pragma once

// Where the device lies in the window and how content coordinates map onto its pixels. Pure arithmetic,
// so that it holds the same for a real window and a headless run.

#include "engine/geometry.h"

namespace engine {

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

enum class DeviceShape {
  kLetterbox4x3,  // desktop: the largest 4:3 rectangle of the window, centred between black bars
  kWholeWindow,   // touch: the whole window
};

// The device rectangle in window pixels.
PixelRect DeviceRect(int windowPixelWidth, int windowPixelHeight, DeviceShape shape);

// Content coordinates to device pixels: one uniform scale, the content centred. When the content's aspect
// ratio differs from the device's, the content fills the device and its overflow is cropped.
class ContentMapping {
 public:
  ContentMapping() = default;
  ContentMapping(PixelRect device, float contentWidth, float contentHeight);

  float contentWidth() const { return contentWidth_; }
  float contentHeight() const { return contentHeight_; }
  float pixelsPerUnit() const { return scale_; }
  // Content units per device pixel, vertically (the same horizontally: the scale is uniform).
  float contentScaleY() const { return scale_ > 0 ? 1 / scale_ : 1; }
  // Content coordinates of the top-left corner of the visible screen: (0, 0) unless cropped.
  Point screenOrigin() const { return {-offsetX_ / scale_, -offsetY_ / scale_}; }

  // Content coordinates to pixels of the device rectangle (its top-left corner is 0, 0).
  Affine ContentToDevice() const {
    return Affine::Translate(offsetX_, offsetY_) * Affine::Scale(scale_, scale_);
  }
  // A point in window pixels to content coordinates.
  Point WindowPixelsToContent(Point windowPixels) const;

 private:
  PixelRect device_;
  float contentWidth_ = 0, contentHeight_ = 0;
  float scale_ = 1;
  float offsetX_ = 0, offsetY_ = 0;  // device pixels from the device's corner to the content's origin
};

}  // namespace engine
