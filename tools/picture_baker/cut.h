#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plane.h"

namespace baker {

// The smallest box of whole design pixels holding every pixel whose alpha exceeds `threshold`,
// widened to even width and height. `alpha` covers `box` (canvas design pixels) at `scale`.
std::optional<Box> Trim(const Plane& alpha, const Box& box, int scale, float threshold);

// Even width and height: a box of odd size grows by one design pixel to the right or below.
Box Evened(const Box& box);

// Copies `target` (design pixels) out of an image covering `source` at `scale`; transparent outside.
Rgba Cut(const Rgba& image, const Box& source, const Box& target, int scale);

// Shrinks a straight-colour image by a whole factor, averaging in premultiplied colour.
Rgba Shrink(const Rgba& straight, int factor);

struct AtlasFrame {
  std::string name;
  Box rect;  // in design pixels of the atlas image
};

// Places `count` frames of one size in rows, with a transparent gap so that filtering never mixes
// neighbours, keeping the sheet near square. Returns the frames and the sheet's even size.
std::vector<Box> PackFrames(int count, int frame_w, int frame_h, int gap, int& sheet_w, int& sheet_h);

}  // namespace baker
