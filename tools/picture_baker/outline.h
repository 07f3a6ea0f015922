#pragma once

#include <array>

#include "plane.h"

namespace baker {

// The hover frame of a close-up's item: a glow round its silhouette, faint over the item itself.
// Straight colour over the same pixels as `alpha`.
Rgba SelectionFrame(const Plane& alpha, const std::array<float, 3>& colour, int scale);

// The outline that marks where an object belongs: a pale line on a dark halo, the inside lightly shaded.
Rgba ContourOf(const Plane& alpha, int scale);

}  // namespace baker
