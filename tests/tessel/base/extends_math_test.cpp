/*
 * Pins down the edge cases of the number, angle and random helpers.
 */
#include "tessel/base/extends_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/scripted_random.h"

namespace tessel::math {
namespace {

TEST(Math, ClampDeltaAndDeltaDist) {
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-1, 0, 3), 0);
  // A factor above 1 goes past the end: 2 + 2 * 1.5 = 5.
  EXPECT_EQ(lerp(2.0, 4.0, 1.5), 5.0);
  // A step of 3 would overshoot, so it stops at 10.
  EXPECT_EQ(delta(9, 10, 3), 10);
  EXPECT_EQ(delta(10, 10, 3), 10);
  EXPECT_EQ(delta(4, 0, 1), 3);
  EXPECT_EQ(delta_dist(10, 0, 0.5, 1), 5);
  // Half the distance is covered each time, but within 1 of the target it lands on it.
  EXPECT_EQ(delta_dist(0.5, 0, 0.5, 1), 0);
  EXPECT_EQ(delta_dist(0, 10, 0.5, 1), 5);
}

TEST(Math, WrapKeepsTheUpperEndAndFoldsBothWays) {
  struct Case {
    double x, expected;
  };
  for (const Case c : {Case{14, 14}, {15, 1}, {29, 1}, {-1, 13}, {0, 0}, {7, 7}}) {
    EXPECT_EQ(wrap(c.x, 0, 14), c.expected) << c.x;
  }
  double v = 0;
  // The count reaches 14 and stays there for one step; the next gives 15, which folds to 1, so 0
  // is not visited again.
  for (int i = 0; i < 15; ++i) v = wrap(v + 1, 0, 14);
  EXPECT_EQ(v, 1);
}

TEST(Math, RoundHalfAwayFromZero) {
  EXPECT_EQ(round(2.5), 3);
  EXPECT_EQ(round(-2.5), -3);
  EXPECT_DOUBLE_EQ(round(3.14159, 2), 3.14);
  EXPECT_EQ(round(2.4), 2);
}

TEST(Math, OddAndEvenTakeTheSignOfTheDivisor) {
  EXPECT_TRUE(odd(1.5));
  // The remainder of -3 by 2 counts as 1, not -1.
  EXPECT_TRUE(odd(-3));
  EXPECT_FALSE(odd(4));
  EXPECT_TRUE(even(-4));
  EXPECT_EQ(sign(-0.1), -1);
  EXPECT_EQ(sign(0), 0);
}

TEST(Math, Angles) {
  EXPECT_EQ(dist_angle(350, 10), 20);
  EXPECT_EQ(dist_angle(10, 350), -20);
  EXPECT_EQ(dist_angle(0, 180), -180);
  // The upper end is excluded: 540 folds to 180 and so becomes -180.
  EXPECT_EQ(wrap_angle(540, -180, 180), -180);
  EXPECT_EQ(wrap_angle(-540, 0, 360), 180);
  // Takes the short way across 180.
  EXPECT_EQ(delta_angle(170, -170, 5), 175);
  EXPECT_EQ(delta_angle(10, 10.005, 5), 10.005);
}

TEST(Math, WrapAngleEndsOnValuesTooLargeToStepThrough) {
  // Subtracting 360 from 1e300 changes nothing, so repeated subtraction would never finish.
  EXPECT_GE(wrap_angle(1e300, -180, 180), -180);
  EXPECT_LT(wrap_angle(1e300, -180, 180), 180);
  EXPECT_GE(wrap_angle(-1e18, 0, 360), 0);
  EXPECT_TRUE(std::isinf(wrap_angle(std::numeric_limits<double>::infinity(), -180, 180)));
}

TEST(Math, RandomHelpersUseTheSource) {
  circus_test::ScriptedRandom random({1, 2, 1, 2}, {0.25});
  EXPECT_EQ(randomf(10, 20), 12.5);
  EXPECT_FALSE(randomb());
  EXPECT_TRUE(randomb());
  EXPECT_EQ(randoms(), -1);
  EXPECT_EQ(randoms(), 1);
}

}  // namespace
}  // namespace tessel::math
