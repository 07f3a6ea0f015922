#include "engine/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace engine {
namespace {

struct Curve {
  const char* name;
  Easing f;
  double atQuarter;  // f(0.25, 1, 0, 1)
  double atHalf;     // f(0.5, 1, 0, 1)
};

// Values worked out by hand from each curve's formula.
const Curve kCurves[] = {
    {"Linear", easing::Linear, 0.25, 0.5},
    {"InQuad", easing::InQuad, 0.0625, 0.25},
    {"OutQuad", easing::OutQuad, 0.4375, 0.75},
    {"InOutQuad", easing::InOutQuad, 0.125, 0.5},
    {"InCubic", easing::InCubic, 0.015625, 0.125},
    {"OutCubic", easing::OutCubic, 0.578125, 0.875},
    {"InOutCubic", easing::InOutCubic, 0.0625, 0.5},
    {"OutBounce", easing::OutBounce, 0.47265625, 0.765625},
    {"InBounce", easing::InBounce, 0.02734375, 0.234375},
    // 1 + 2^-10u sin(2 pi (u - 0.075) / 0.3): 210 degrees at a quarter, 150 at half.
    {"OutElastic", easing::OutElastic, 1 - 0.5 / std::pow(2, 2.5), 1 + 0.5 / 32},
    // -2^10(u-1) sin(2 pi (u - 1.075) / 0.3): 90 degrees at a quarter, 30 at half.
    {"InElastic", easing::InElastic, -1 / std::pow(2, 7.5), -0.5 / 32},
};

void PrintTo(const Curve& curve, std::ostream* out) {
  *out << curve.name;
}

class EasingCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EasingCurve, RunsFromItsStartToItsEndAndScalesWithDurationStartAndChange) {
  const Curve& curve = GetParam();
  EXPECT_NEAR(curve.f(0, 1, 0, 1), 0, 1e-12);
  EXPECT_NEAR(curve.f(1, 1, 0, 1), 1, 1e-12);
  EXPECT_NEAR(curve.f(0.25, 1, 0, 1), curve.atQuarter, 1e-9);
  EXPECT_NEAR(curve.f(0.5, 1, 0, 1), curve.atHalf, 1e-9);
  // f(t, d, b, c) = b + c * f(t / d, 1, 0, 1)
  EXPECT_NEAR(curve.f(0.5, 2, 10, -4), 10 - 4 * curve.atQuarter, 1e-9);
  EXPECT_NEAR(curve.f(3, 0, 10, -4), 6, 1e-12);  // no duration: already there
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, ElasticAndBounceLeaveTheRangeOnlyWhereTheyShould) {
  double elasticMax = 0, inElasticMin = 0, bounceMin = 1, bounceMax = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double k = i / 1000.0;
    elasticMax = std::max(elasticMax, easing::OutElastic(k, 1, 0, 1));
    inElasticMin = std::min(inElasticMin, easing::InElastic(k, 1, 0, 1));
    bounceMin = std::min(bounceMin, easing::OutBounce(k, 1, 0, 1));
    bounceMax = std::max(bounceMax, easing::OutBounce(k, 1, 0, 1));
  }
  EXPECT_GT(elasticMax, 1.3);  // overshoots its end
  EXPECT_LT(inElasticMin, -0.3);
  EXPECT_GE(bounceMin, 0);  // bounces stay within
  EXPECT_LE(bounceMax, 1 + 1e-12);
}

TEST(Easing, ANullCurveIsLinear) {
  EXPECT_DOUBLE_EQ(EaseFactor(nullptr, 0.3), 0.3);
  EXPECT_DOUBLE_EQ(EaseFactor(easing::InQuad, 0.5), 0.25);
}

}  // namespace
}  // namespace engine
