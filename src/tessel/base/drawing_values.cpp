/*
 * Converts colour components to the engine's scale and alignment flags to words; both Color
 * overloads end in the same division by 255.
 */
#include "tessel/base/drawing_values.h"

#include <array>

#include "tessel/base/globals.h"

namespace tessel {

engine::Color Color(double r, double g, double b, double a) {
  // Nothing is clamped: 510 gives 2.
  return {static_cast<float>(r / 255), static_cast<float>(g / 255), static_cast<float>(b / 255),
          static_cast<float>(a / 255)};
}

engine::Color Color(std::initializer_list<double> components) {
  // These defaults stand for whatever the list leaves out: {255, 128} becomes red 255, green 128,
  // blue 0, alpha 255. Components after the fourth are ignored.
  std::array<double, 4> c{0, 0, 0, 255};
  std::size_t i = 0;
  for (double component : components) {
    if (i == c.size()) break;
    c[i++] = component;
  }
  return Color(c[0], c[1], c[2], c[3]);
}

namespace gSDK {

TextAlign GetAlign(int flags) {
  const auto bits = static_cast<unsigned>(flags);
  const std::string_view horizontal = (bits & kHAlignCenter)  ? "center"
                                      : (bits & kHAlignRight) ? "right"
                                                              : "left";
  const std::string_view vertical = (bits & kVAlignCenter)   ? "middle"
                                    : (bits & kVAlignBottom) ? "bottom"
                                                             : "top";
  // The views point at string literals, so they stay valid without an owner. Flags of 0 give
  // "left" and "top".
  return {horizontal, vertical};
}

}  // namespace gSDK
}  // namespace tessel
