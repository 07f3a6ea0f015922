#include "scenes/flock_of_balloons/flock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace scenes::flock_of_balloons {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;

// u = 0.5 multiplies both axes by 1: the push without its jitter.
double Even() {
  return 0.5;
}

Balloon At(double x, double y, double r = 40) {
  return {.x = x, .y = y, .r = r};
}

Balloon Column(double x, double y, double r = 24) {
  return {.x = x, .y = y, .isStatic = true, .r = r};
}

TEST(FlockPush, BlowsBalloonsNearThePointerAwayFromItAndNoOthers) {
  struct Case {
    double dx, dy;  // from the pointer to the centre
    double sx, sy;  // the push's rate, px/s²
  };
  for (const Case& c : {Case{100, 0, 360, 0}, Case{0, -149, 0, -360}, Case{30, 40, 216, 288},
                        Case{150, 0, 0, 0}, Case{106.1, 106.1, 0, 0}}) {
    // One tiny frame, scaled back up: the push with next to no damping.
    Flock fresh;
    fresh.Add(At(500 + c.dx, 400 + c.dy));
    fresh.Step(1e-6, Point{500, 400}, Even);
    EXPECT_THAT(fresh.balloons()[0].sx / 1e-6, DoubleNear(c.sx, 1e-3)) << c.dx << "," << c.dy;
    EXPECT_THAT(fresh.balloons()[0].sy / 1e-6, DoubleNear(c.sy, 1e-3)) << c.dx << "," << c.dy;
  }
}

TEST(FlockPush, JitterBendsTheDirectionAxisByAxisXFirst) {
  Flock flock;
  flock.Add(At(540, 440));                  // d = (40, 40)
  std::vector<double> draws{0, 1 - 1e-12};  // x × 0.5, y × ~1.5: d = (20, 60)
  std::size_t next = 0;
  flock.Step(1e-6, Point{500, 400}, [&] { return draws[next++]; });
  const Balloon& balloon = flock.balloons()[0];
  EXPECT_EQ(next, 2u);
  EXPECT_THAT(balloon.sy / balloon.sx, DoubleNear(3, 1e-6));
  EXPECT_THAT(std::hypot(balloon.sx, balloon.sy) / 1e-6, DoubleNear(360, 1e-3));
}

TEST(FlockPush, PointerOnACentreOrOnAColumnPushesNothing) {
  Flock flock;
  flock.Add(At(500, 400));
  flock.Add(Column(560, 400));
  int draws = 0;
  EXPECT_THAT(flock.Step(kFrame, Point{500, 400}, [&] { return ++draws, 0.5; }), IsEmpty());
  for (const Balloon& balloon : flock.balloons()) {
    EXPECT_EQ(balloon.sx, 0);
    EXPECT_EQ(balloon.sy, 0);
  }
  EXPECT_EQ(draws, 0);
}

TEST(FlockShadow, LiesFifteenPixelsFromTheCentreAwayFromTheMiddle) {
  struct Case {
    double x, y, shadowX, shadowY;
  };
  for (const Case& c : {Case{200, 384, 185, 384}, Case{512, 600, 512, 615},
                        Case{512 + 30, 384 - 40, 551, 332}, Case{512, 384, 512, 384}}) {
    const Point shadow = ShadowOf(At(c.x, c.y));
    EXPECT_FALSE(std::isnan(shadow.x) || std::isnan(shadow.y));
    EXPECT_THAT(shadow.x, DoubleNear(c.shadowX, 1e-9)) << c.x << "," << c.y;
    EXPECT_THAT(shadow.y, DoubleNear(c.shadowY, 1e-9)) << c.x << "," << c.y;
  }
}

TEST(FlockMotion, DampsMovesAboveTheThresholdAndSaysWhichMoved) {
  Flock flock;
  flock.Add({.x = 300, .y = 400, .sx = 60, .sy = -30, .r = 40});
  flock.Add({.x = 600, .y = 400, .sx = 0.005, .r = 40});  // 0.00045 px this frame: too little to move
  flock.Add({.x = 800, .y = 400, .r = 40});
  EXPECT_THAT(flock.Step(0.1, std::nullopt, Even), ElementsAre(0u));
  const double keep = 1 - 1.01 * 0.1;
  EXPECT_DOUBLE_EQ(flock.balloons()[0].sx, 60 * keep);
  EXPECT_DOUBLE_EQ(flock.balloons()[0].x, 300 + 60 * keep * 0.1);
  EXPECT_DOUBLE_EQ(flock.balloons()[0].y, 400 - 30 * keep * 0.1);
  EXPECT_DOUBLE_EQ(flock.balloons()[1].x, 600);

  // A frame longer than the damping's second stops a balloon rather than turning it round.
  flock.Step(2, std::nullopt, Even);
  EXPECT_EQ(flock.balloons()[0].sx, 0);
}

TEST(FlockBounds, FloorTurnsTheBottomEdgeAtTheFloorCeilingTurnsTheCentre) {
  Flock flock;
  flock.Add({.x = 300, .y = 700, .sy = 600, .r = 40});   // bottom edge 750 after the move
  flock.Add({.x = 500, .y = 170, .sy = -900, .r = 40});  // centre 155 after the move
  flock.Add({.x = 700, .y = 170, .sy = -300, .r = 40});  // centre 165: the top edge may pass 160
  flock.Add({.x = -200, .y = 700, .sy = 600, .r = 40});  // out of the picture, still floored
  flock.Step(1.0 / 60, std::nullopt, Even);
  const auto& b = flock.balloons();
  EXPECT_DOUBLE_EQ(b[0].y, 732 - 40);
  EXPECT_LT(b[0].sy, 0);
  EXPECT_DOUBLE_EQ(b[1].y, 160);
  EXPECT_GT(b[1].sy, 0);
  EXPECT_LT(b[2].y, 170);
  EXPECT_LT(b[2].sy, 0);
  EXPECT_DOUBLE_EQ(b[3].y, 732 - 40);
}

TEST(FlockBounce, ExchangesTheVelocityAlongTheLineOfCentres) {
  struct Case {
    Balloon a, b;
    double asx, asy, bsx, bsy;
  };
  const Case cases[] = {
      // head on: the two trade speeds
      {{.x = 0, .y = 0, .sx = 50, .r = 40}, {.x = 80, .y = 0, .sx = -20, .r = 40}, -20, 0, 50, 0},
      // separating: nothing changes
      {{.x = 0, .y = 0, .sx = -50, .r = 40}, {.x = 80, .y = 0, .sx = 20, .r = 40}, -50, 0, 20, 0},
      // a glancing blow keeps the tangential part
      {{.x = 0, .y = 0, .sx = 30, .sy = 40, .r = 40}, {.x = 80, .y = 0, .r = 40}, 0, 40, 30, 0},
      // one right above the other: the line still leans, and the vertical parts trade
      {{.x = 0, .y = 0, .sy = 30, .r = 40}, {.x = 0, .y = 80, .r = 40}, 0, 0, 0, 30},
      // coincident centres have no line: nothing changes and nothing is NaN
      {{.x = 5, .y = 5, .sx = 30, .r = 40}, {.x = 5, .y = 5, .sx = -30, .r = 40}, 30, 0, -30, 0},
  };
  for (const Case& c : cases) {
    Balloon a = c.a, b = c.b;
    Bounce(a, b);
    EXPECT_THAT(a.sx, DoubleNear(c.asx, 0.01));
    EXPECT_THAT(a.sy, DoubleNear(c.asy, 0.01));
    EXPECT_THAT(b.sx, DoubleNear(c.bsx, 0.01));
    EXPECT_THAT(b.sy, DoubleNear(c.bsy, 0.01));
  }
}

TEST(FlockCollisions, ABalloonStopsAgainstAColumnThatStaysPut) {
  Flock flock;
  flock.Add(Column(500, 400));
  flock.Add({.x = 440, .y = 400, .sx = 120, .sy = 50, .r = 40});
  flock.Step(kFrame, std::nullopt, Even);
  const auto& b = flock.balloons();
  EXPECT_EQ(b[0].x, 500);
  EXPECT_EQ(b[0].sx, 0);
  EXPECT_EQ(b[0].sy, 0);
  // What is left of its velocity runs along the column's side, not into it.
  const double nx = b[0].x - b[1].x, ny = b[0].y - b[1].y;
  EXPECT_THAT((b[1].sx * nx + b[1].sy * ny) / std::hypot(nx, ny), DoubleNear(0, 1e-9));
  EXPECT_GT(b[1].sy, 45);
}

TEST(FlockCollisions, AtMostFourBalloonPairsAFrameColumnsAlways) {
  // Six pairs, each a balloon moving onto a still one, in list order; then one onto a column.
  Flock flock;
  for (int pair = 0; pair < 6; ++pair) {
    const double y = 200 + 80.0 * pair;
    flock.Add({.x = 100, .y = y, .sx = 60, .r = 30});
    flock.Add({.x = 160, .y = y, .r = 30});
  }
  flock.Add({.x = 600, .y = 400, .sx = 60, .r = 30});
  flock.Add(Column(660, 400, 30));
  flock.Step(kFrame, std::nullopt, Even);
  const auto& b = flock.balloons();
  for (int pair = 0; pair < 6; ++pair) {
    const bool handled = pair < 4;
    EXPECT_EQ(b[2 * pair + 1].sx > 0, handled) << "pair " << pair;
  }
  EXPECT_THAT(b[12].sx, DoubleNear(0, 1e-9));

  // The two left over wait until the first pairs, still touching as they part, no longer overlap.
  for (int frame = 0; frame < 10; ++frame) flock.Step(kFrame, std::nullopt, Even);
  EXPECT_GT(b[9].sx, 0);
  EXPECT_GT(b[11].sx, 0);
}

TEST(FlockCollisions, OnlyInsideTheStripAndAnyBalloonInsideTheMarginStillCollides) {
  Flock flock;
  flock.Add({.x = 5, .y = 400, .sx = -60, .r = 30});  // out already, but collides
  flock.Add({.x = 50, .y = 400, .sx = -120, .r = 30});
  flock.Add({.x = 0, .y = 600, .sx = -60, .r = 30});  // on the edge: no longer collides
  flock.Add({.x = 40, .y = 600, .sx = -120, .r = 30});
  flock.Step(kFrame, std::nullopt, Even);
  const auto& b = flock.balloons();
  EXPECT_LT(b[0].sx, -100);
  EXPECT_LT(b[3].sx, -100);
}

TEST(FlockDone, EveryBalloonWithinTenPixelsOfASideOrPastItColumnsAside) {
  Flock flock;
  flock.Add(At(10, 400));
  flock.Add(At(1014, 300));
  flock.Add(Column(500, 400));
  EXPECT_TRUE(flock.AllOut());
  flock.Add(At(10.5, 500));
  EXPECT_FALSE(flock.AllOut());

  // Sent away, they are out, and the next step moves each, so that its picture follows.
  flock.Add(At(512, 384));
  flock.RemoveAll();
  EXPECT_TRUE(flock.AllOut());
  EXPECT_THAT(flock.Step(kFrame, std::nullopt, Even), ElementsAre(0u, 1u, 3u, 4u));
  EXPECT_EQ(flock.balloons()[2].x, 500);
}

}  // namespace
}  // namespace scenes::flock_of_balloons
