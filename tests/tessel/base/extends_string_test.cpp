#include "tessel/base/extends_string.h"

#include <gtest/gtest.h>

#include "tessel/base/vector.h"

namespace tessel {
namespace {

TEST(String, TrimAndEnds) {
  EXPECT_EQ(string::trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(string::trim(" \n "), "");
  EXPECT_TRUE(string::startswith("item_3", "item_"));
  EXPECT_FALSE(string::endswith("a", "ba"));
}

TEST(String, CropCountsUtf8Characters) {
  EXPECT_EQ(string::crop("日本語です", 2), "日本");
  EXPECT_EQ(string::crop("añb", 2), "añ");
  EXPECT_EQ(string::crop("ab", 5), "ab");
  EXPECT_EQ(string::crop("ab", 0), "");
}

TEST(String, CsubCountsWithoutOverlap) {
  EXPECT_EQ(string::csub("aaaa", "aa"), 2u);
  EXPECT_EQ(string::csub("a.b.c", "."), 2u);
  EXPECT_EQ(string::csub("abc", ""), 0u);
}

TEST(Vector2, NormalizeAndRotate) {
  EXPECT_EQ(vec2::normalize({0, 0}), (Vec2{0, 0}));
  const Vec2 unit = vec2::normalize({3, 4});
  EXPECT_DOUBLE_EQ(unit.x, 0.6);
  EXPECT_DOUBLE_EQ(unit.y, 0.8);
  EXPECT_DOUBLE_EQ(vec2::normalize({3, 4}, 10).y, 8);
  const Vec2 turned = vec2::rotatePoint({2, 1}, 90, {1, 1});
  EXPECT_NEAR(turned.x, 1, 1e-12);
  EXPECT_NEAR(turned.y, 2, 1e-12);
  EXPECT_EQ(vec2::cross({1, 0}, {0, 1}), 1);
  EXPECT_EQ(vec2::dot({1, 2}, {3, 4}), 11);
  EXPECT_EQ(vec2::dist({0, 0}, {3, 4}), 5);
}

}  // namespace
}  // namespace tessel
