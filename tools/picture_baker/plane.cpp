/*
 * Box arithmetic, cropping and alpha division for the float images that the baker's steps share.
 */
#include "plane.h"

#include <algorithm>

namespace baker {

Box Intersect(const Box& a, const Box& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const int r = std::min(a.Right(), b.Right()), btm = std::min(a.Bottom(), b.Bottom());
  // Boxes that merely touch do not overlap: 0 to 10 and 10 to 20 give a width of 0.
  if (r <= x || btm <= y) return {x, y, 0, 0};
  return {x, y, r - x, btm - y};
}

Box Unite(const Box& a, const Box& b) {
  // Without this an empty box would still stretch the result to its corner.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

Plane Crop(const Plane& plane, int x, int y, int w, int h, float outside) {
  Plane out(w, h, outside);
  // Output columns that the source covers; the rest keep `outside`. With x = -2, w = 6 and a
  // source 10 wide, columns 2 to 5 take source columns 0 to 3.
  const int x0 = std::max(0, -x), x1 = std::min(w, plane.width - x);
  if (x1 <= x0) return out;
  for (int row = 0; row < h; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= plane.height) continue;
    std::copy(plane.Row(sy) + x + x0, plane.Row(sy) + x + x1, out.Row(row) + x0);
  }
  return out;
}

Rgba Crop(const Rgba& image, int x, int y, int w, int h) {
  Rgba out;
  for (int c = 0; c < 3; ++c) out.rgb[c] = Crop(image.rgb[c], x, y, w, h);
  out.alpha = Crop(image.alpha, x, y, w, h);
  return out;
}

void Unpremultiply(Rgba& image) {
  const std::size_t n = image.alpha.Size();
  const float* a = image.alpha.values.data();
  for (auto& channel : image.rgb) {
    float* c = channel.values.data();
    // The floor avoids division by zero; black under zero alpha stays black.
    for (std::size_t i = 0; i < n; ++i) c[i] = c[i] / std::max(a[i], 1e-4f);
  }
}

}  // namespace baker
