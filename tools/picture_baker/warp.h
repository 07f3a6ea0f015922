#pragma once

#include <array>

#include "plane.h"

namespace baker {

// A projective map of the plane, from canvas points to flat-drawing points.
struct Homography {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
  void Apply(double x, double y, double& u, double& v) const;
};

// The map taking the four `corners` (TL TR BR BL on the canvas) to the corners of a flat w x h drawing.
Homography CornersToFlat(const std::array<std::array<float, 2>, 4>& corners, float w, float h);

// Lays a flat drawing (premultiplied, at `scale`) into `box` of the canvas through `map`, bilinearly.
Rgba Warp(const Rgba& flat, const Homography& map, const Box& box, int scale);

}  // namespace baker
