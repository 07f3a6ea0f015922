#pragma once

#include <cstdint>

#include "plane.h"

namespace baker {

// A small, fixed random source, so that a picture bakes the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t Next();
  double Uniform();  // in (0, 1)
  double Normal();

 private:
  std::uint64_t state_;
  bool has_spare_ = false;
  double spare_ = 0;
};

// Smooth noise of unit deviation over the whole canvas (`width` x `height` design pixels at `scale`):
// a grid of normal samples every `cell_x` by `cell_y` design pixels, enlarged bicubically.
// Fixed in canvas space, so that sprites and background share every mark.
Plane Noise(std::uint64_t seed, float cell_x, float cell_y, int width, int height, int scale);

}  // namespace baker
