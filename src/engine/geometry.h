/*
 * Small float value types for 2D positions, boxes and transforms. An Affine carries a Point
 * through its matrix, and maps a Bounds by carrying the four corners and boxing the results. Maps
 * chain with the product, and the inverse leads back.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;
};

// Axis-aligned bounds, edges included.
struct Bounds {
  float xMin = 0;
  float yMin = 0;
  float xMax = 0;
  float yMax = 0;

  bool Contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  Bounds United(const Bounds& o) const {
    return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
  }
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Turns +x towards +y: 90 degrees takes (1, 0) to about (0, 1).
  static Affine RotateDegrees(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    // Translate(10, 0) * Scale(2, 2) takes (1, 1) to (12, 2), as the scale comes first.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Affine Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane, such as a zero scale, cannot be undone and yields the
    // identity.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  Bounds Map(const Bounds& r) const {
    const Point p[4] = {Apply({r.xMin, r.yMin}), Apply({r.xMax, r.yMin}), Apply({r.xMax, r.yMax}),
                        Apply({r.xMin, r.yMax})};
    // Starts from a corner, since a default box would pull the origin into the result.
    Bounds out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const auto& q : p) out = out.United({q.x, q.y, q.x, q.y});
    return out;
  }
};

}  // namespace engine
