/*
 * Turns a picture's size into a list of frame rectangles, either growing by one pixel row per
 * frame or cut from the caller's fractions. The plain functions do the arithmetic, and the
 * factories give them the common Slicer signature; the two growing ones ignore the slice list and
 * the even flag.
 */
#include "tessel/display/frameslice.h"

#include <cmath>

#include "tessel/base/extends_math.h"

namespace tessel::frameslice {
namespace {

// With even set, 37.5 is floored to 37 and then raised to 38, while 36.9 just becomes 36.
// Positions do not pass through here and keep their fractions.
float WholeSize(float v, bool even) {
  const float size = std::floor(v);
  return even && math::odd(size) ? size + 1 : size;
}

// A partial last row is dropped: a height of 40.7 makes 40 frames, and one below 1 makes none.
int Rows(float height) {
  return static_cast<int>(std::floor(height));
}

}  // namespace

std::vector<Slice> top2bottom(float width, int n) {
  std::vector<Slice> slices;
  for (int i = 1; i <= n; ++i) slices.push_back({0, 0, width, static_cast<float>(i)});
  return slices;
}

std::vector<Slice> bottom2top(float width, int n) {
  std::vector<Slice> slices;
  // The lower edge stays at n: for n = 4 the frames start at y = 3, 2, 1, 0 with heights 1 to 4.
  for (int i = 1; i <= n; ++i) slices.push_back({0, static_cast<float>(n - i), width, static_cast<float>(i)});
  return slices;
}

std::vector<Slice> vertical(float width, float height, std::span<const SliceFraction> bands, bool even) {
  std::vector<Slice> slices;
  for (const auto& band : bands)
    slices.push_back({0, band.y * height, width, WholeSize(band.h * height, even)});
  return slices;
}

std::vector<Slice> horisontal(float width, float height, std::span<const SliceFraction> columns, bool even) {
  std::vector<Slice> slices;
  for (const auto& column : columns) {
    slices.push_back({column.x * width, 0, WholeSize(column.w * width, even), height});
  }
  return slices;
}

std::vector<Slice> slicer(float width, float height, std::span<const SliceFraction> rects, bool even) {
  std::vector<Slice> slices;
  for (const auto& r : rects) {
    slices.push_back(
        {r.x * width, r.y * height, WholeSize(r.w * width, even), WholeSize(r.h * height, even)});
  }
  return slices;
}

Slicer Top2Bottom() {
  return [](float width, float height, std::span<const SliceFraction>, bool) {
    return top2bottom(width, Rows(height));
  };
}

Slicer Bottom2Top() {
  return [](float width, float height, std::span<const SliceFraction>, bool) {
    return bottom2top(width, Rows(height));
  };
}

Slicer Vertical() {
  return vertical;
}

Slicer Horisontal() {
  return horisontal;
}

Slicer FreeRects() {
  return slicer;
}

}  // namespace tessel::frameslice
