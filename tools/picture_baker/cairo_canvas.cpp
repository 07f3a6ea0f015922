/*
 * Converts between float images and cairo's packed 32-bit pixels. The constructor takes straight
 * colour and multiplies it by alpha while packing; Pixels() unpacks without dividing, so an image
 * that goes in and comes out again returns premultiplied and rounded to steps of 1/255.
 */
#include "cairo_canvas.h"

#include <algorithm>
#include <cstdint>

namespace baker {

CairoCanvas::CairoCanvas(const Rgba& img) : CairoCanvas(img.Width(), img.Height()) {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Rounds to the nearest step: .5 gives 127.5 + .5, so 128.
  auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255 + .5f); };
  for (int y = 0; y < img.Height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < img.Width(); ++x) {
      const float a = img.alpha.At(x, y);
      row[x] = byte(a) << 24 | byte(img.rgb[0].At(x, y) * a) << 16 | byte(img.rgb[1].At(x, y) * a) << 8 |
               byte(img.rgb[2].At(x, y) * a);
    }
  }
  // Cairo has to be told that its pixels were changed directly before it uses the surface again.
  cairo_surface_mark_dirty(surface_);
}

Rgba CairoCanvas::Pixels() const {
  // Drawing may still be pending; the flush brings it into memory before the pixels are read.
  cairo_surface_flush(surface_);
  const int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  Rgba out(w, h);
  constexpr float k = 1.f / 255.f;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = row[x];
      out.alpha.At(x, y) = (v >> 24) * k;
      out.rgb[0].At(x, y) = ((v >> 16) & 255) * k;
      out.rgb[1].At(x, y) = ((v >> 8) & 255) * k;
      out.rgb[2].At(x, y) = (v & 255) * k;
    }
  }
  return out;
}

}  // namespace baker
