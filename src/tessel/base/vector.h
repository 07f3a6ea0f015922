#pragma once

// 2D vectors and points, and the vector functions that the scenes use.

namespace tessel {

struct Vec2 {
  double x = 0;
  double y = 0;
  bool operator==(const Vec2&) const = default;
};

namespace vec2 {

double dist(Vec2 a, Vec2 b);
double dot(Vec2 a, Vec2 b);
double cross(Vec2 a, Vec2 b);
// v in its own direction with that length; the zero vector stays as it is.
Vec2 normalize(Vec2 v, double length = 1);
// p turned by the angle (degrees) about the centre.
Vec2 rotatePoint(Vec2 p, double degrees, Vec2 centre = {});

}  // namespace vec2
}  // namespace tessel
