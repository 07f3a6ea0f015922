#pragma once

// Colours given in 0..255 and the words of the text-alignment flags.

#include <initializer_list>
#include <string_view>

#include "engine/display_object.h"

namespace tessel {

// Components in 0..255 (alpha 255 when not given) as the engine's 0..1 colour.
engine::Color Color(double r, double g, double b, double a = 255);
// The same from a list {r, g, b[, a]}; a missing colour component counts as 0.
engine::Color Color(std::initializer_list<double> components);

struct TextAlign {
  std::string_view horizontal;  // "center", "right" or "left"
  std::string_view vertical;    // "middle", "bottom" or "top"
};

namespace gSDK {

// Centre wins over right, and middle over bottom: kHAlignCenter + kHAlignRight is "center".
TextAlign GetAlign(int flags);

}  // namespace gSDK
}  // namespace tessel
