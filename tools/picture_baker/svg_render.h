#pragma once

#include <optional>
#include <string>

#include "plane.h"

namespace baker {

// Region of the canvas in design pixels, fractional allowed.
struct Region {
  double x = 0, y = 0, w = 0, h = 0;
};

// Renders a whole SVG document into `width` x `height` pixels, premultiplied.
// Throws std::runtime_error with librsvg's reason.
// Relative file references (the computed noise images) resolve in `base_dir`.
Rgba RenderSvg(const std::string& text, int width, int height, const std::string& base_dir = "");

// Checks that a document parses; throws like RenderSvg.
void ParseSvg(const std::string& text);

}  // namespace baker
