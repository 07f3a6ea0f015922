/*
 * Checks the wave effects, which compute a property from gTimer at the moment of the call and
 * write it to the item at once, with no update in between. The tests set gTimer by hand and work
 * out the expected sine themselves.
 */
#include "tessel/motion/animaction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/motion_fixture.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

class AnimactionTest : public testing::MotionTest {
 protected:
  // gTimer is a global, so it goes back to 0 for whatever test runs next.
  ~AnimactionTest() override { gTimer = 0; }
};

TEST_F(AnimactionTest, WavesFollowTheFrameClock) {
  auto& coin = AddItem("coin");
  gTimer = 0.5;
  // w = sin(0.5 * 2 + 0.2) * 0.5 + 0.5
  const double w = std::sin(1.2) * 0.5 + 0.5;
  gAnimaction::WavingTransparency("coin", 2, 0.2, 0.6, 0.2);
  EXPECT_FLOAT_EQ(coin.alpha, static_cast<float>(0.2 + 0.4 * w));
  gAnimaction::WavingTransparencyEx("coin", 2, 0.2, 0.6, 0.2, 0.5);
  EXPECT_FLOAT_EQ(coin.alpha, static_cast<float>((0.2 + 0.4 * w) * 0.5));
  gAnimaction::Waving("coin", 4, 10, 2, 5);  // sin(0.5 * 4 * 0.5) * 10 * 0.5 * 2 + 5
  EXPECT_FLOAT_EQ(coin.rotation, static_cast<float>(std::sin(1.0) * 10 + 5));
  gAnimaction::WavingScale("coin", {.xscale = {.time = 2, .shift = 0.2, .min = 1, .max = 2},
                                    .yscale = {.time = 0, .shift = 0, .min = 0.5, .max = 1.5}});
  EXPECT_FLOAT_EQ(coin.xScale, static_cast<float>(1 + w));
  // With time 0 and shift 0 the sine is 0 and the wave stands at its middle: 0.5 + 0.5 * (1.5 -
  // 0.5) = 1.
  EXPECT_FLOAT_EQ(coin.yScale, 1);
}

TEST_F(AnimactionTest, ComplexWavesAverageTheirWaves) {
  auto& coin = AddItem("coin");
  gTimer = 1;
  const WaveMix mix{
      .waves = {{.time = 1, .shift = 0}, {.time = 2, .shift = 1}}, .coef = 0.8, .add = 0.1, .angle = 30};
  const double mean = (std::sin(1.0) + std::sin(3.0)) / 2;
  gAnimaction::WavingTransparencyComplex("coin", mix);
  // The mean, between -1 and 1, is mapped to 0 to 1 before coef and add, so this mix stays between
  // 0.1 and 0.9. The angle below uses the mean unmapped.
  EXPECT_FLOAT_EQ(coin.alpha, static_cast<float>(0.5 * (mean + 1) * 0.8 + 0.1));
  gAnimaction::WavingAngleComplex("coin", mix);
  EXPECT_FLOAT_EQ(coin.rotation, static_cast<float>(mean * 30));

  gAnimaction::WavingTransparencyComplex("coin", {.add = 2});  // clamped; no waves is a mean of 0
  EXPECT_FLOAT_EQ(coin.alpha, 1);
  gAnimaction::WavingAngleComplex("coin", {.angle = 30});
  EXPECT_FLOAT_EQ(coin.rotation, 0);
  gAnimaction::Waving("ghost", 1, 1);  // an unregistered item is left alone
}

}  // namespace
}  // namespace tessel
