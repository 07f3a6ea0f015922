#pragma once

#include <string>

#include "source.h"

namespace baker {

// A document holding `body` and the definitions it needs (and `extra_defs`), whose canvas is `region`
// (canvas design pixels) at `scale`.
std::string DocumentFor(const Picture& picture, const Fragment& body, double x, double y, double w, double h,
                        double scale, const std::string& extra_defs = "");

// A document holding only `element_id` and the definitions it needs, whose canvas is `region`
// (canvas design pixels) at `scale`: librsvg sizes its filters by the canvas, so a small one is fast.
std::string ElementDocument(const Picture& picture, const std::string& element_id, double x, double y,
                            double w, double h, double scale, const std::string& extra_style = "");

}  // namespace baker
