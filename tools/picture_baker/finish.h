#pragma once

#include <array>
#include <vector>

#include "plane.h"

namespace baker {

class ThreadPool;

// The fields of the finish, fixed in canvas space at the bake's scale.
struct FinishMaps {
  std::array<Plane, 3> light;  // already doubled: grey .5 leaves a colour as it is
  std::array<Plane, 3> glow;
  std::array<Plane, 3> paint;  // brush hatching and colour noise
  Plane wobble_x, wobble_y;    // displacement in pixels
  Plane grain;
};

struct FinishLook {
  float colour = 1;                     // saturation
  std::array<float, 3> black{0, 0, 0};  // added to the darks
  int scale = 2;
};

// Builds the fields that the light and glow maps do not give; `light` and `glow` are left to the caller.
void MakeFinishFields(FinishMaps& maps, int width, int height, int scale, ThreadPool& pool);

// Pixel rectangle of the canvas that a patch covers.
struct Window {
  int x = 0, y = 0, w = 0, h = 0;
};

// The finish of a patch of straight colour lying at `window` of the canvas: saturation and brush,
// wobble, Kuwahara (above 1x), local contrast, light with a soft shoulder, glow, tinted darks and grain.
std::array<Plane, 3> Finish(const std::array<Plane, 3>& colour, const Window& window, const FinishMaps& maps,
                            const FinishLook& look);

// The same, cut into bands that the pool works on; the margins make the result the same as in one piece.
std::array<Plane, 3> FinishInBands(const std::array<Plane, 3>& colour, const FinishMaps& maps,
                                   const FinishLook& look, ThreadPool& pool);

// Displaces planes of one size by the wobble of their window, as the finish displaces colour.
void Wobble(std::vector<Plane*> planes, const Window& window, const FinishMaps& maps);
Plane Wobble(const Plane& plane, const Window& window, const FinishMaps& maps);

}  // namespace baker
