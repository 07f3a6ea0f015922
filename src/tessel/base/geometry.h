#pragma once

// Plane geometry: the parabola through three points, circles, intersection and containment tests, areas
// and random points. Points are Vec2; y grows downwards, as on the screen.

#include <optional>
#include <vector>

#include "tessel/base/vector.h"

namespace tessel::geometry {

using Point = Vec2;

// y = a x^2 + b x + c.
struct Parabola {
  double a = 0, b = 1, c = 0;

  double GetValue(double x) const { return a * x * x + b * x + c; }

  // Through the three points. When p3 shares its x with p1 or p2, a = 0 and the curve is the line
  // through p1 and p2; when p1 and p2 share their x, GetValue returns its argument.
  static Parabola Init(Point p1, Point p2, Point p3);
};

struct Circle {
  double x = 0, y = 0, radius = 0;

  // Centred midway between the points, with their distance as its radius.
  static Circle TwoPoints(Point p1, Point p2);
  // Through the three points; nothing when they lie on one line.
  static std::optional<Circle> ThreePoints(Point p1, Point p2, Point p3);
  // The inscribed circle of the triangle: where its angle bisectors meet, and area / half perimeter.
  static Circle InscribedTriangle(Point p1, Point p2, Point p3);
};

namespace Check {

// The segments cross or touch; two segments on one line always count as crossing.
bool SegmentSegment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The centres are no farther apart than the sum of the radii.
bool CircleCircle(const Circle& c1, const Circle& c2);
// The infinite line through the two points meets the circle.
bool LineCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r);
// Some point of the segment lies strictly inside the circle.
bool SegmentCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r);
// The rectangles overlap with positive area: sharing an edge is not enough.
bool RectRect(double left1, double top1, double right1, double bottom1, double left2, double top2,
              double right2, double bottom2);

}  // namespace Check

namespace Area {

// Half the absolute sum of (x1 + x2)(y2 - y1) over consecutive points; the outline is closed only when
// the list repeats its first point at the end.
double Polygon(const std::vector<Point>& points);

}  // namespace Area

namespace Contain {

// The segment from p down to (p.x, 10000) crosses an odd number of the edges between consecutive points;
// an edge that starts at the x of p does not count, so a corner on that segment counts once.
bool PolygonPoint(const std::vector<Point>& points, Point p);
// p is within the radius, border included.
bool CirclePoint(const Circle& c, Point p);
// The inner circle lies within the outer one (false when it is the larger).
bool CircleCircle(const Circle& outer, const Circle& inner);

}  // namespace Contain

namespace Random {

// A whole-number offset (dx, dy) within the circle's radius, drawn again until it lies inside; the
// offset from the centre, not the point.
Point Circle(const geometry::Circle& c);
// A uniformly distributed point of the triangle.
Point Triangle(Point p1, Point p2, Point p3);

}  // namespace Random
}  // namespace tessel::geometry
