#pragma once

#include <algorithm>
#include <cmath>

#include "plane.h"

namespace baker {

// Gaussian blur of `sigma` pixels, edges repeated, the kernel cut at four deviations.
Plane GaussianBlur(const Plane& in, float sigma);

// Mean over an odd `size` x `size` window, edges repeated.
Plane BoxMean(const Plane& in, int size);

// The blur of the finish and the form: `sigma` in design pixels at `scale` pixels per design pixel.
// Narrow ones are true Gaussians; wide ones three box passes, which cost the same at any width.
Plane Blur(const Plane& in, float sigma, int scale);

// Moves the content by whole pixels; the uncovered edge repeats the nearest sample.
Plane Shift(const Plane& in, int dx, int dy);

// Central differences inside, one-sided at the borders.
void Gradient(const Plane& in, Plane& dx, Plane& dy);

// Linear interpolation at (x, y) in pixel-centre coordinates, zero outside the plane. Inline: it runs
// once per pixel in the warps and the cast shadows.
inline float SampleZero(const Plane& in, float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = int(fx), y0 = int(fy);
  const float tx = x - fx, ty = y - fy;
  auto at = [&](int sx, int sy) {
    return (sx < 0 || sy < 0 || sx >= in.width || sy >= in.height) ? 0.f : in.At(sx, sy);
  };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

// Where and how much to blend for a sample at (x, y) with the edges repeated: one look-up serves
// every channel of an image.
struct Tap {
  std::size_t at = 0;       // index of the top-left sample
  int right = 0, down = 0;  // offsets to its neighbours (0 at the last column or row)
  float tx = 0, ty = 0;
};

inline Tap TapNearest(int width, int height, float x, float y) {
  x = std::clamp(x, 0.f, float(width - 1));
  y = std::clamp(y, 0.f, float(height - 1));
  const int x0 = int(x), y0 = int(y);
  return {std::size_t(y0) * width + x0, x0 + 1 < width ? 1 : 0, y0 + 1 < height ? width : 0, x - x0, y - y0};
}

inline float Sample(const Plane& in, const Tap& t) {
  const float* p = in.values.data() + t.at;
  const float top = p[0] + (p[t.right] - p[0]) * t.tx;
  const float bottom = p[t.down] + (p[t.down + t.right] - p[t.down]) * t.tx;
  return top + (bottom - top) * t.ty;
}

// The edge repeated outside.
inline float SampleNearest(const Plane& in, float x, float y) {
  return Sample(in, TapNearest(in.width, in.height, x, y));
}

// Halves a premultiplied image, averaging each 2 x 2 block (width and height must be even).
Rgba Halve(const Rgba& in);

}  // namespace baker
