#pragma once

// Frame slicers: ways of cutting one picture into the frames of an animation, for items whose animation
// grows or reveals a single image instead of playing an atlas.

#include <functional>
#include <span>
#include <vector>

namespace tessel::frameslice {

// A frame's rectangle in pixels of the source picture.
struct Slice {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Slice&) const = default;
};

// A slice given as fractions of the picture's width and height; each slicer reads the fields it needs.
struct SliceFraction {
  float x = 0, y = 0, w = 0, h = 0;
};

// For i = 1..n: the top i rows, growing downwards.
std::vector<Slice> top2bottom(float width, int n);
// For i = 1..n: the bottom i rows of n, growing upwards.
std::vector<Slice> bottom2top(float width, int n);

// With `even`, a slice's size that comes out odd grows by one pixel (sizes are whole pixels).
// Bands across the full width: {0, y x height, width, h x height} per entry.
std::vector<Slice> vertical(float width, float height, std::span<const SliceFraction> bands, bool even);
// Columns over the full height: {x x width, 0, w x width, height} per entry.
std::vector<Slice> horisontal(float width, float height, std::span<const SliceFraction> columns, bool even);
// Free rectangles: {x x width, y x height, w x width, h x height} per entry.
std::vector<Slice> slicer(float width, float height, std::span<const SliceFraction> rects, bool even);

// A slicer as an item's animation takes it: the picture's size, the item's slice list and even flag.
using Slicer = std::function<std::vector<Slice>(float width, float height,
                                                std::span<const SliceFraction> slices, bool even)>;

// The five slicers in that form; the two growing ones make one frame per pixel row of the height.
Slicer Top2Bottom();
Slicer Bottom2Top();
Slicer Vertical();
Slicer Horisontal();
Slicer FreeRects();

}  // namespace tessel::frameslice
