/*
 * Plane geometry on points, circles and closed outlines: building shapes, testing them for contact
 * or containment, and drawing random points. Outlines are lists whose last point repeats the
 * first, since the loops walk only from one point to the next. Polygon area also serves the
 * inscribed circle, and the segment test serves the point-in-polygon test.
 */
#include "tessel/base/geometry.h"

#include <algorithm>
#include <cmath>

#include "tessel/base/random_source.h"

namespace tessel::geometry {
namespace {

double Square(double v) {
  return v * v;
}

// The distance from (px, py) to the closest point of the segment.
double SegmentDistance(double x1, double y1, double x2, double y2, double px, double py) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // t is the place of the perpendicular foot along the segment, 0 at the start and 1 at the end;
  // the clamp moves a foot outside to the nearer end. From (0, 0) to (10, 0) with the point (13,
  // 4), t goes from 1.3 to 1 and the distance is 5. A segment of no length counts as its start
  // point.
  double t = length2 == 0 ? 0 : ((px - x1) * dx + (py - y1) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

}  // namespace

Parabola Parabola::Init(Point p1, Point p2, Point p3) {
  if (p1.x == p2.x) return {};
  const double slope12 = (p2.y - p1.y) / (p2.x - p1.x);
  Parabola parabola;
  // a is the change of slope between the point pairs: (0, 0), (1, 1), (2, 4) have slopes 1 and 2,
  // which gives a = 1, b = 0, c = 0. When p3 shares an x with another point, a is 0 and the result
  // is the straight line through p1 and p2.
  parabola.a = (p3.x == p1.x || p3.x == p2.x) ? 0 : ((p3.y - p1.y) / (p3.x - p1.x) - slope12) / (p3.x - p2.x);
  parabola.b = slope12 - parabola.a * (p1.x + p2.x);
  parabola.c = p1.y - parabola.a * p1.x * p1.x - parabola.b * p1.x;
  return parabola;
}

Circle Circle::TwoPoints(Point p1, Point p2) {
  return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, vec2::dist(p1, p2)};
}

std::optional<Circle> Circle::ThreePoints(Point p1, Point p2, Point p3) {
  const double d = 2 * (p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y));
  // d is four times the signed area of the triangle, so it is 0 when the points lie on one line
  // and no circle passes through them.
  if (d == 0) return std::nullopt;
  const double s1 = p1.x * p1.x + p1.y * p1.y, s2 = p2.x * p2.x + p2.y * p2.y, s3 = p3.x * p3.x + p3.y * p3.y;
  const double x = (s1 * (p2.y - p3.y) + s2 * (p3.y - p1.y) + s3 * (p1.y - p2.y)) / d;
  const double y = (s1 * (p3.x - p2.x) + s2 * (p1.x - p3.x) + s3 * (p2.x - p1.x)) / d;
  return Circle{x, y, vec2::dist({x, y}, p1)};
}

Circle Circle::InscribedTriangle(Point p1, Point p2, Point p3) {
  // Each corner weighs with the length of the side opposite it.
  const double a = vec2::dist(p2, p3), b = vec2::dist(p1, p3), c = vec2::dist(p1, p2);
  const double perimeter = a + b + c;
  if (perimeter == 0) return {p1.x, p1.y, 0};
  // The closed outline: the area of the triangle itself.
  const double area = Area::Polygon({p1, p2, p3, p1});
  // The radius is the area over half the perimeter. The corners (0, 0), (4, 0), (0, 3) have
  // perimeter 12 and area 6, which gives the centre (1, 1) and radius 1.
  return {(a * p1.x + b * p2.x + c * p3.x) / perimeter, (a * p1.y + b * p2.y + c * p3.y) / perimeter,
          area / (perimeter / 2)};
}

namespace Check {

bool SegmentSegment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const double d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (d == 0) {
    // Parallel: they cross only when they lie on one line.
    return (x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1) == 0 &&
           (x4 - x1) * (y2 - y1) - (y4 - y1) * (x2 - x1) == 0;
  }
  // ua and ub tell how far along each segment the two lines meet. Both must lie in 0..1, so
  // touching at an end counts.
  const double ua = ((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / d;
  const double ub = ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / d;
  return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
}

bool CircleCircle(const Circle& c1, const Circle& c2) {
  return std::hypot(c2.x - c1.x, c2.y - c1.y) <= c1.radius + c2.radius;
}

bool LineCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(cx - x1, cy - y1) <= r;
  // The cross product over the length is the distance to the endless line, so a circle far beyond
  // both points can still hit. A tangent counts here, while SegmentCircle leaves mere touching
  // out.
  return std::abs(dy * (cx - x1) - dx * (cy - y1)) / length <= r;
}

bool SegmentCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r) {
  return SegmentDistance(x1, y1, x2, y2, cx, cy) < r;
}

bool RectRect(double left1, double top1, double right1, double bottom1, double left2, double top2,
              double right2, double bottom2) {
  // Strict comparisons: rectangles that only share an edge do not overlap. Each needs left below
  // right and top below bottom.
  return left1 < right2 && left2 < right1 && top1 < bottom2 && top2 < bottom1;
}

}  // namespace Check

namespace Area {

double Polygon(const std::vector<Point>& points) {
  double sum = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The sum is twice the signed area, and the absolute value makes the winding direction
    // irrelevant. The closed square of side 2 from (0, 0) sums to 8, area 4.
    sum += (points[i].x + points[i + 1].x) * (points[i + 1].y - points[i].y);
  }
  return std::abs(sum) / 2;
}

}  // namespace Area

namespace Contain {

bool PolygonPoint(const std::vector<Point>& points, Point p) {
  bool inside = false;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point a = points[i], b = points[i + 1];
    if (a.x == p.x) continue;
    // Even-odd rule: each edge that crosses the vertical segment from p to y = 10000 flips the
    // answer.
    if (Check::SegmentSegment(p.x, p.y, p.x, 10000, a.x, a.y, b.x, b.y)) inside = !inside;
  }
  return inside;
}

bool CirclePoint(const Circle& c, Point p) {
  return std::hypot(p.x - c.x, p.y - c.y) <= c.radius;
}

bool CircleCircle(const Circle& outer, const Circle& inner) {
  if (inner.radius > outer.radius) return false;
  // An inner circle that touches the outer one from within still counts as contained.
  return std::hypot(inner.x - outer.x, inner.y - outer.y) <= outer.radius - inner.radius;
}

}  // namespace Contain

namespace Random {

Point Circle(const geometry::Circle& c) {
  // Whole numbers from -reach..reach; a radius that is not a finite positive number gives the centre,
  // and a huge one is held to what the generator can draw.
  const double radius = std::isfinite(c.radius) && c.radius > 0 ? std::min(c.radius, 1e8) : 0;
  const int reach = static_cast<int>(std::floor(radius));
  // Draws from the enclosing square and tries again outside the circle, which keeps all accepted
  // grid points equally likely. The offset (0, 0) always qualifies, even with reach 0.
  while (true) {
    const int dx = RandomInteger(2 * reach + 1) - 1 - reach;
    const int dy = RandomInteger(2 * reach + 1) - 1 - reach;
    if (Square(dx) + Square(dy) <= Square(radius)) return {static_cast<double>(dx), static_cast<double>(dy)};
  }
}

Point Triangle(Point p1, Point p2, Point p3) {
  // The square root spreads the points evenly over the area; a plain draw would crowd them near
  // p1. The three weights are never negative and sum to 1, so the point stays within the triangle:
  // draws of 0.25 and 0.5 give 0.5, 0.25 and 0.25.
  const double s = std::sqrt(RandomReal());
  const double t = RandomReal();
  const double w1 = 1 - s, w2 = s * (1 - t), w3 = s * t;
  return {w1 * p1.x + w2 * p2.x + w3 * p3.x, w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

}  // namespace Random
}  // namespace tessel::geometry
