#pragma once

// How a Text object's lines fall: where they break and where each line starts, in design pixels.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"

namespace engine {

struct Text::Layout {
  struct Line {
    std::string text;
    float x = 0;      // left edge, from the left of the text box
    float y = 0;      // top, from the top of the text box
    float width = 0;  // as measured at the design size
  };
  std::vector<Line> lines;
  float width = 0, height = 0;  // the object's size
  float lineHeight = 0;

  // The rasterised lines at the density they were made for; refreshed when the renderer or density changes.
  struct Rasters {
    std::uint64_t generation = 0;
    float pixelScale = 0;
    std::vector<std::shared_ptr<Texture>> runs;  // one per line, null for an empty line
  };
  mutable Rasters rasters;
};

// The width of a run of text in design pixels.
using MeasureText = std::function<float(std::string_view)>;

// Breaks `text` into lines: at "\n", and with a wrap width above 0 at spaces before a line grows past it
// (a word longer than a line breaks inside). Lines are aligned within the wrap width, or within the widest
// line when not wrapping. With a box height above 0 the object is that tall, else as tall as its lines.
Text::Layout LayOutText(std::string_view text, const MeasureText& measure, float lineHeight, float wrapWidth,
                        TextAlign align, float boxHeight);

}  // namespace engine
