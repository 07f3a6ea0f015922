#pragma once

#include <cstdint>
#include <vector>

namespace baker {

// The noise of SVG's feTurbulence (the reference algorithm published with SVG 1.1, without
// stitching), computed here because it is most of what librsvg spends on a textured material.
struct TurbulenceSpec {
  bool fractal = true;  // fractalNoise, else turbulence
  double frequency_x = 0, frequency_y = 0;
  int octaves = 1;
  int seed = 0;
};

// Straight 8-bit RGBA over `width` x `height` device pixels; device pixel (x, y) samples the user-space
// point (x0 + x / scale, y0 + y / scale), as librsvg does for an element drawn in canvas space.
std::vector<std::uint8_t> TurbulenceImage(const TurbulenceSpec& spec, double x0, double y0, double scale,
                                          int width, int height);

}  // namespace baker
