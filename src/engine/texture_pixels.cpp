/*
 * Converts pixels in place between straight and premultiplied alpha, and spreads visible colour
 * into clear neighbours. Alpha itself is never changed.
 */
#include "engine/texture_pixels.h"

#include <algorithm>

namespace engine {

void Unpremultiply(Pixels& pixels) {
  for (Rgba8& p : pixels.data) {
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (p.a == 0 || p.a == 255) continue;
    const int a = p.a;
    auto undo = [a](std::uint8_t c) {
      // Adding half of alpha rounds to nearest: 64 at alpha 128 gives 128. The cap holds colours
      // above their alpha, as 200 at alpha 100 would give 510.
      return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
    };
    p.r = undo(p.r), p.g = undo(p.g), p.b = undo(p.b);
  }
}

void Premultiply(Pixels& pixels) {
  for (Rgba8& p : pixels.data) {
    if (p.a == 255) continue;
    const int a = p.a;
    auto apply = [a](std::uint8_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
    p.r = apply(p.r), p.g = apply(p.g), p.b = apply(p.b);
  }
}

void BleedEdgeColour(Pixels& pixels) {
  const int w = pixels.width, h = pixels.height;
  // Only pixels with alpha 0 change and only pixels above 0 are read, so one pass in place is exact.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba8& p = pixels.at(x, y);
      if (p.a != 0) continue;
      int r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int ny = y + dy;
        if (ny < 0 || ny >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          if (nx < 0 || nx >= w) continue;
          const Rgba8& n = pixels.at(nx, ny);
          if (n.a == 0) continue;
          // Weighting by alpha lets solid neighbours count more: red 200 at alpha 255 and 100 at
          // 51 give 183.
          r += n.r * n.a, g += n.g * n.a, b += n.b * n.a, weight += n.a;
        }
      }
      // With no visible neighbour the pixel keeps its colour.
      if (weight == 0) continue;
      p.r = static_cast<std::uint8_t>(r / weight);
      p.g = static_cast<std::uint8_t>(g / weight);
      p.b = static_cast<std::uint8_t>(b / weight);
    }
  }
}

}  // namespace engine
