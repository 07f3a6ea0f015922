#include "outline.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace baker {
namespace {

// Paints a flat colour with the given coverage over a straight-colour image.
void Over(Rgba& image, const Plane& coverage, const std::array<float, 3>& colour) {
  for (std::size_t i = 0; i < coverage.Size(); ++i) {
    const float top = coverage.values[i], below = image.alpha.values[i] * (1 - top);
    const float a = top + below;
    for (int c = 0; c < 3; ++c)
      image.rgb[c].values[i] = a > 0 ? (colour[c] * top + image.rgb[c].values[i] * below) / a : 0;
    image.alpha.values[i] = a;
  }
}

}  // namespace

Rgba SelectionFrame(const Plane& alpha, const std::array<float, 3>& colour, int scale) {
  const Plane glow = Blur(alpha, 3, scale);
  Rgba out(alpha.width, alpha.height);
  Plane coverage(alpha.width, alpha.height);
  for (std::size_t i = 0; i < alpha.Size(); ++i) {
    const float a = std::clamp(alpha.values[i], 0.f, 1.f);
    // Full outside, faint over the item, and no dip between the two at its edge.
    coverage.values[i] = std::clamp(glow.values[i] * 2.4f, 0.f, 1.f) * (1 - .82f * a);
  }
  Over(out, coverage, colour);
  return out;
}

Rgba ContourOf(const Plane& alpha, int scale) {
  const Plane soft = Blur(alpha, 1.2f, scale);
  Plane line(alpha.width, alpha.height), fill(alpha.width, alpha.height);
  for (std::size_t i = 0; i < alpha.Size(); ++i) {
    line.values[i] = std::clamp(1 - std::fabs(soft.values[i] * 2 - 1) * 1.4f, 0.f, 1.f);
    fill.values[i] = std::clamp(alpha.values[i], 0.f, 1.f) * .16f;
  }
  // The dark halo lies outside only, so that a small outline does not fill up with it.
  Plane halo = Blur(line, 1.6f, scale);
  for (std::size_t i = 0; i < halo.Size(); ++i)
    halo.values[i] =
        std::clamp(halo.values[i] * 1.6f, 0.f, 1.f) * .5f * (1 - std::clamp(alpha.values[i], 0.f, 1.f));
  Rgba out(alpha.width, alpha.height);
  Over(out, fill, {.08f, .04f, .07f});
  Over(out, halo, {.07f, .03f, .06f});
  for (auto& v : line.values) v *= .95f;
  Over(out, line, {.96f, .9f, .77f});
  return out;
}

}  // namespace baker
