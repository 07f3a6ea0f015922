/*
 * Stateless vector arithmetic on doubles.
 */
#include "tessel/base/vector.h"

#include <cmath>
#include <numbers>

namespace tessel::vec2 {

double dist(Vec2 a, Vec2 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

double cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 normalize(Vec2 v, double length) {
  const double l = std::hypot(v.x, v.y);
  if (l == 0) return v;
  // Scales to unit length first: (3, 4) with length 10 has l = 5 and gives (6, 8).
  return {v.x / l * length, v.y / l * length};
}

Vec2 rotatePoint(Vec2 p, double degrees, Vec2 centre) {
  // The trigonometric functions take radians; (1, 0) turned by 90 degrees about the origin gives
  // (0, 1), up to rounding.
  const double r = degrees * std::numbers::pi / 180;
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {centre.x + dx * std::cos(r) - dy * std::sin(r), centre.y + dx * std::sin(r) + dy * std::cos(r)};
}

}  // namespace tessel::vec2
