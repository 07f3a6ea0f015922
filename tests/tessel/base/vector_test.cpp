/*
 * Checks the vec2 helpers against values worked out by hand, including the zero vector, which has
 * no direction and stays zero.
 */
#include "tessel/base/vector.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(Vector2, NormalizeAndRotate) {
  EXPECT_EQ(vec2::normalize({0, 0}), (Vec2{0, 0}));
  const Vec2 unit = vec2::normalize({3, 4});
  EXPECT_DOUBLE_EQ(unit.x, 0.6);
  EXPECT_DOUBLE_EQ(unit.y, 0.8);
  EXPECT_DOUBLE_EQ(vec2::normalize({3, 4}, 10).y, 8);
  // The point lies 1 to the right of the pivot, so 90 degrees take it to (1, 2), within rounding.
  const Vec2 turned = vec2::rotatePoint({2, 1}, 90, {1, 1});
  EXPECT_NEAR(turned.x, 1, 1e-12);
  EXPECT_NEAR(turned.y, 2, 1e-12);
  EXPECT_EQ(vec2::cross({1, 0}, {0, 1}), 1);
  EXPECT_EQ(vec2::dot({1, 2}, {3, 4}), 11);
  EXPECT_EQ(vec2::dist({0, 0}, {3, 4}), 5);
}

}  // namespace
}  // namespace tessel
