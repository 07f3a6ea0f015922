/*
 * Checks curves, circles, intersection and containment tests, areas and random points, above all
 * where shapes just touch or collapse. Scripted draws make the random points exact.
 */
#include "tessel/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scripted_random.h"

namespace tessel::geometry {
namespace {

TEST(GeometryParabola, ThroughThreePointsAndDegenerateCases) {
  const Parabola p = Parabola::Init({0, 0}, {2, 4}, {1, -1});
  for (const Point q : {Point{0, 0}, Point{2, 4}, Point{1, -1}}) EXPECT_NEAR(p.GetValue(q.x), q.y, 1e-12);

  // Two points are left to fit, so it becomes a line of slope 2, and at 1 it gives 3.
  const Parabola line = Parabola::Init({0, 1}, {2, 5}, {2, 100});  // p3 shares the x of p2
  EXPECT_EQ(line.a, 0);
  EXPECT_DOUBLE_EQ(line.GetValue(1), 3);

  // When the first two points share their x there is no slope, and the value returned is x itself.
  const Parabola identity = Parabola::Init({3, 1}, {3, 7}, {5, 0});
  EXPECT_EQ(identity.GetValue(42), 42);
}

TEST(GeometryCircle, TwoThreeAndInscribed) {
  const Circle two = Circle::TwoPoints({0, 0}, {6, 8});
  EXPECT_EQ(two.x, 3);
  EXPECT_EQ(two.y, 4);
  EXPECT_EQ(two.radius, 10);

  const auto three = Circle::ThreePoints({1, 0}, {0, 1}, {-1, 0});
  ASSERT_TRUE(three.has_value());
  EXPECT_NEAR(three->x, 0, 1e-12);
  EXPECT_NEAR(three->y, 0, 1e-12);
  EXPECT_NEAR(three->radius, 1, 1e-12);
  // Points on one line have no circle through them.
  EXPECT_FALSE(Circle::ThreePoints({0, 0}, {1, 1}, {2, 2}).has_value());

  // The 3-4-5 right triangle has its inscribed circle at (1, 1) with radius 1.
  const Circle in = Circle::InscribedTriangle({0, 0}, {4, 0}, {0, 3});
  EXPECT_NEAR(in.x, 1, 1e-12);
  EXPECT_NEAR(in.y, 1, 1e-12);
  EXPECT_NEAR(in.radius, 1, 1e-12);
}

TEST(GeometryCheck, Intersections) {
  EXPECT_TRUE(Check::SegmentSegment(0, 0, 2, 2, 0, 2, 2, 0));
  EXPECT_TRUE(Check::SegmentSegment(0, 0, 1, 0, 1, 0, 1, 5));  // touching at an end
  EXPECT_FALSE(Check::SegmentSegment(0, 0, 1, 1, 2, 0, 3, -5));
  EXPECT_TRUE(Check::SegmentSegment(0, 0, 1, 0, 5, 0, 6, 0));   // one line: always crossing
  EXPECT_FALSE(Check::SegmentSegment(0, 0, 1, 0, 0, 1, 1, 1));  // parallel lines
  // The distance of 3 equals the sum of the radii, and touching counts.
  EXPECT_TRUE(Check::CircleCircle({0, 0, 1}, {3, 0, 2}));
  EXPECT_FALSE(Check::CircleCircle({0, 0, 1}, {3.1, 0, 2}));
  // The line along y = 0 just touches this circle at (0, 0), and that counts for a line. The
  // segment begins at x = 10, too far away.
  EXPECT_TRUE(Check::LineCircle(10, 0, 20, 0, 0, 1, 1));  // the line, not the segment
  EXPECT_FALSE(Check::SegmentCircle(10, 0, 20, 0, 0, 1, 1));
  EXPECT_FALSE(Check::SegmentCircle(-5, 1, 5, 1, 0, 0, 1));  // tangent: no point strictly inside
  EXPECT_TRUE(Check::SegmentCircle(-5, 0.9, 5, 0.9, 0, 0, 1));
  EXPECT_FALSE(Check::RectRect(0, 0, 10, 10, 10, 0, 20, 10));  // a shared edge is not an overlap
  EXPECT_TRUE(Check::RectRect(0, 0, 10, 10, 9, 9, 20, 20));
}

TEST(GeometryArea, PolygonIsClosedOnlyWhenTheListRepeatsItsStart) {
  EXPECT_EQ(Area::Polygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}), 4);
  // The right edge adds 2 * 3 = 6. Only the closing left edge takes off 2 * 1 = 2, which gives the
  // 4 above.
  EXPECT_EQ(Area::Polygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}}), 6);
}

TEST(GeometryContain, PolygonCircleAndPoints) {
  const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  EXPECT_TRUE(Contain::PolygonPoint(square, {5, 5}));
  EXPECT_FALSE(Contain::PolygonPoint(square, {15, 5}));
  EXPECT_FALSE(Contain::PolygonPoint(square, {5, 15}));
  // A corner straight below the point counts once.
  const std::vector<Point> diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
  EXPECT_TRUE(Contain::PolygonPoint(diamond, {5, 5}));
  // The point is exactly 5 from the centre, so the border belongs to the circle.
  EXPECT_TRUE(Contain::CirclePoint({0, 0, 5}, {3, 4}));
  EXPECT_FALSE(Contain::CirclePoint({0, 0, 5}, {3, 4.1}));
  // The inner circle reaches 1 + 4 = 5 and touches from within, which still counts; 1.5 + 4 goes
  // beyond.
  EXPECT_TRUE(Contain::CircleCircle({0, 0, 5}, {1, 0, 4}));
  EXPECT_FALSE(Contain::CircleCircle({0, 0, 5}, {1.5, 0, 4}));
  EXPECT_FALSE(Contain::CircleCircle({0, 0, 5}, {0, 0, 6}));
}

TEST(GeometryRandom, CircleRedrawsUntilInsideAndTriangleWeighsTheCorners) {
  // (3, 3) lies outside radius 3 and is drawn again; (0, -3) lies on the border.
  circus_test::ScriptedRandom random({7, 7, 4, 1}, {0.25, 0.5});
  // Draws run from 1 to 7 and are shifted by 4, so 7, 7 gives (3, 3) and 4, 1 gives (0, -3). The
  // result is an offset from the centre.
  EXPECT_EQ(Random::Circle({100, 100, 3}), (Point{0, -3}));
  EXPECT_EQ(random.calls().front(), 7);
  // s = 0.5, t = 0.5: weights 0.5, 0.25, 0.25.
  EXPECT_EQ(Random::Triangle({0, 0}, {4, 0}, {0, 8}), (Point{1, 2}));
}

TEST(GeometryRandom, CirclePointsStayWithinTheRadius) {
  for (int i = 0; i < 200; ++i) {
    const Point p = Random::Circle({0, 0, 2.5});
    EXPECT_LE(p.x * p.x + p.y * p.y, 6.25);
    // Offsets are whole numbers even when the radius isn't.
    EXPECT_EQ(p.x, std::floor(p.x));
  }
  EXPECT_EQ(Random::Circle({0, 0, 0}), (Point{0, 0}));
  // No comparison with NaN holds, so redrawing until a point lies inside would never end; the
  // result is the centre instead.
  EXPECT_EQ(Random::Circle({0, 0, std::nan("")}), (Point{0, 0}));
}

}  // namespace
}  // namespace tessel::geometry
