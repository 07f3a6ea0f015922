/*
 * Steps a FlashLight along with Follow and measures its centre and corner, then checks
 * PlaceInLight against small tables of places. Nothing is drawn and no clock runs: time passes
 * solely as the seconds handed to Follow. Init has to come before Follow for the light to move,
 * which the first test shows by leaving it out. PlaceInLight is tested apart from the light, with
 * a plain point for its middle and a callback that tells which places are gone.
 */
#include "scenes/catch_that_cub/flashlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace scenes::catch_that_cub {
namespace {

// Sixty steps make a second, so the loops of 600, 900 and 1200 frames below stand for 10, 15 and
// 20 seconds.
constexpr double kFrame = 1.0 / 60;

double Distance(engine::Point a, engine::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

FlashLight LightOn() {
  FlashLight light;
  light.Init(256);
  return light;
}

TEST(FlashLight, StaysPutUntilSetUp) {
  FlashLight light;
  light.Follow({0, 0}, 1);
  EXPECT_FALSE(light.available());
  EXPECT_FLOAT_EQ(light.corner().x, 512);
  EXPECT_FLOAT_EQ(light.corner().y, 384);
}

// A resting pointer draws the light's middle onto itself: fast while far, slowly over the last pixels, and
// never past it.
TEST(FlashLight, RacesOverLongDistancesAndCreepsOntoARestingPointer) {
  FlashLight light = LightOn();
  const engine::Point pointer{200, 300};
  double before = Distance(light.centre(), pointer);
  light.Follow(pointer, kFrame);
  const double farStep = before - Distance(light.centre(), pointer);
  int frames = 1;
  while (Distance(light.centre(), pointer) > 40) {
    light.Follow(pointer, kFrame);
    // The limit turns a light that stalls short of the pointer into a failure instead of an
    // endless loop.
    ASSERT_LT(++frames, 600) << "the light never arrives";
  }
  // Measured afresh within 40 px, so that nearStep is the gain of one frame there, comparable with
  // farStep's one frame from the start.
  before = Distance(light.centre(), pointer);
  light.Follow(pointer, kFrame);
  const double nearStep = before - Distance(light.centre(), pointer);
  EXPECT_GT(farStep, 20 * nearStep);
  EXPECT_GT(nearStep, 0);
  for (int i = 0; i < 1200; ++i) light.Follow(pointer, kFrame);
  EXPECT_LT(Distance(light.centre(), pointer), 1);
}

TEST(FlashLight, TheCornerKeepsWithinItsReachWhereverThePointerGoes) {
  const engine::Point pointers[] = {{-500, -500}, {0, 0}, {2000, 0}, {2000, 2000}, {-100, 900}, {512, -40}};
  for (const engine::Point pointer : pointers) {
    // A new light for each pointer, so no run starts from where the last one ended.
    FlashLight light = LightOn();
    for (int i = 0; i < 900; ++i) {
      light.Follow(pointer, kFrame);
      // Asserted on each frame, since a corner that strayed and came back would pass a check made
      // at the end. The middle lies 128 px in from the corner, so -56 and 824 here match 72 and
      // 952 below.
      ASSERT_GE(light.corner().x, -56);
      ASSERT_LE(light.corner().x, 824);
      ASSERT_GE(light.corner().y, 0);
      ASSERT_LE(light.corner().y, 768);
    }
    // Pushed against its reach, the middle stops at the nearest place it can stand.
    const engine::Point centre = light.centre();
    // For the pointer {512, -40} the middle is expected at (512, 128): x is within reach and kept,
    // y is raised to the limit.
    EXPECT_NEAR(centre.x, std::clamp(pointer.x, 72.f, 952.f), 1) << pointer.x << "," << pointer.y;
    EXPECT_NEAR(centre.y, std::clamp(pointer.y, 128.f, 768.f), 1) << pointer.x << "," << pointer.y;
  }
}

TEST(PlaceInLight, FindsTheFirstPlaceCloserThan32PixelsThatIsStillThere) {
  const engine::Point light{500, 400};
  const auto none = [](std::size_t) { return false; };
  struct Case {
    std::vector<engine::Point> places;
    std::vector<bool> found;
    std::optional<std::size_t> expected;
  };
  const Case cases[] = {
      {{{532, 400}}, {false}, std::nullopt},  // exactly 32 px away
      {{{531, 400}}, {false}, 0},
      {{{500, 368}}, {false}, std::nullopt},
      {{{518.6F, 424.8F}}, {false}, 0},                                  // 31 px along a slant
      {{{900, 100}, {510, 410}, {505, 395}}, {false, false, false}, 1},  // two inside: the first in order
      {{{510, 410}, {505, 395}}, {true, false}, 1},                      // then the other
      {{{510, 410}}, {true}, std::nullopt},
      {{}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The callback gets an index into places, so found needs one entry per place.
    EXPECT_EQ(PlaceInLight(light, c.places, [&](std::size_t i) { return c.found[i]; }), c.expected);
  }
  EXPECT_EQ(PlaceInLight(light, {{500, 400}}, none), 0);
}

}  // namespace
}  // namespace scenes::catch_that_cub
