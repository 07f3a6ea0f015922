// The plates' rules without pictures: what a frame's stroke adds, the limits of each size, how fast the
// spin dies away in each mode and way, and what the act's end and the skip ask.

#include "scenes/plate_spinner/plates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace scenes::plate_spinner {
namespace {

constexpr double kFrame = 1.0 / 60;

PlateRack::Plate& Named(PlateRack& rack, const std::string& name) {
  return rack.plates()[*rack.Find(name)];
}

// A frame's stroke of `degrees` round the centre at radius 50, starting at the top; positive is
// clockwise on the screen.
void Stroke(PlateRack& rack, const std::string& plate, double degrees, double dt = kFrame) {
  const Vec centre{300, 200};
  const double a = -std::numbers::pi / 2, b = a + degrees * std::numbers::pi / 180;
  const Vec from{centre.x + 50 * std::cos(a), centre.y + 50 * std::sin(a)};
  const Vec to{centre.x + 50 * std::cos(b), centre.y + 50 * std::sin(b)};
  rack.Drag(*rack.Find(plate), to, {to.x - from.x, to.y - from.y}, centre, dt);
}

TEST(PlateStrokes, OnlyTheShareAlongTheCircleTurnsAPlate) {
  const Vec centre{100, 100};
  struct Case {
    const char* what;
    Vec pointer, movement;
    double swept;
  };
  const double quarter = std::numbers::pi / 2;
  for (const Case& c : {
           Case{"straight out from the centre", {160, 100}, {30, 0}, 0},
           Case{"straight in toward it", {130, 100}, {-30, 0}, 0},
           Case{"a quarter turn clockwise on the screen", {100, 150}, {-50, 50}, quarter},
           Case{"a quarter turn the other way", {100, 50}, {-50, -50}, -quarter},
           Case{"onto the centre itself", {100, 100}, {-20, 0}, 0},
           Case{"from the centre outward", {100, 130}, {0, 30}, 0},
       }) {
    SCOPED_TRACE(c.what);
    // A quarter turn's chord runs at 45 degrees to the circle's tangent at its end.
    const double expected = c.swept * std::sqrt(0.5);
    EXPECT_NEAR(SweptAngle(c.pointer, c.movement, centre), expected, 1e-9);
  }
  // A short step along the circle is nearly all tangent.
  const double step = 0.01;
  EXPECT_NEAR(SweptAngle({100 + 50 * std::sin(step), 100 - 50 * std::cos(step)},
                         {50 * std::sin(step), 50 * (1 - std::cos(step))}, centre),
              step, 1e-4);
}

TEST(PlateStrokes, ClockwiseRaisesTheSpeedAndEachSizeHasItsLimits) {
  struct Case {
    const char* plate;
    double limit;
  };
  for (const Case& c :
       {Case{"plate_xxl_1", 2}, Case{"plate_xl_2", 3}, Case{"plate_l_1", 4}, Case{"plate_s_2", 5}}) {
    SCOPED_TRACE(c.plate);
    PlateRack rack(false);
    Stroke(rack, c.plate, 10);
    EXPECT_GT(Named(rack, c.plate).rotate_speed, 0);
    for (int i = 0; i < 600; ++i) Stroke(rack, c.plate, 12);
    EXPECT_DOUBLE_EQ(Named(rack, c.plate).rotate_speed, c.limit);
    for (int i = 0; i < 1200; ++i) Stroke(rack, c.plate, -12);
    EXPECT_DOUBLE_EQ(Named(rack, c.plate).rotate_speed, -c.limit);
  }
}

// The spin of the largest plates from their top speed down to the limit: twice as long the way they like,
// and a quarter shorter in expert mode. plate_xxl_1 likes anticlockwise, plate_xxl_2 clockwise.
TEST(PlateSpin, DiesAwayHalfAsFastTheWayThePlateLikes) {
  struct Case {
    bool expert;
    double speed;  // of plate_xxl_2: positive is its way
    double seconds;
  };
  for (const Case& c : {Case{false, -2, 10}, Case{false, 2, 20}, Case{true, -2, 7.5}, Case{true, 2, 15}}) {
    SCOPED_TRACE(::testing::Message() << (c.expert ? "expert " : "regular ") << c.speed);
    PlateRack rack(c.expert);
    Named(rack, "plate_xxl_2").rotate_speed = c.speed;
    Named(rack, "plate_xxl_1").rotate_speed = -c.speed;
    double seconds = 0;
    while (std::abs(Named(rack, "plate_xxl_2").rotate_speed) > speed_limit) {
      rack.DieAway(kFrame);
      seconds += kFrame;
    }
    EXPECT_NEAR(seconds, c.seconds, 2 * kFrame);
    EXPECT_NEAR(Named(rack, "plate_xxl_1").rotate_speed, -Named(rack, "plate_xxl_2").rotate_speed, 1e-9);
  }
  // It stops at rest and never turns back.
  PlateRack rack(false);
  Named(rack, "plate_s_1").rotate_speed = 0.001;
  rack.DieAway(1);
  EXPECT_EQ(Named(rack, "plate_s_1").rotate_speed, 0);
  rack.DieAway(1);
  EXPECT_EQ(Named(rack, "plate_s_1").rotate_speed, 0);
}

TEST(PlateSpin, TheAngleStepsBySpeedEveryFrame) {
  PlateRack rack(false);
  Named(rack, "plate_l_2").rotate_speed = 3;
  Named(rack, "plate_l_1").rotate_speed = -1.5;
  for (int i = 0; i < 4; ++i) rack.Turn();
  EXPECT_DOUBLE_EQ(Named(rack, "plate_l_2").angle, 12);
  EXPECT_DOUBLE_EQ(Named(rack, "plate_l_1").angle, -6);
  EXPECT_DOUBLE_EQ(Named(rack, "plate_s_1").angle, 0);
}

TEST(PlateAct, StandsWhenAllEightTurnFasterThanTheLimitAndNoneIsHeld) {
  PlateRack rack(false);
  for (PlateRack::Plate& plate : rack.plates()) plate.rotate_speed = plate.clockwise ? 0.81 : -0.81;
  EXPECT_TRUE(rack.AllSpinning(false));
  EXPECT_FALSE(rack.AllSpinning(true)) << "a plate held";
  Named(rack, "plate_xl_1").rotate_speed = speed_limit;
  EXPECT_FALSE(rack.AllSpinning(false)) << "exactly at the limit";
  Named(rack, "plate_xl_1").rotate_speed = -1;
  EXPECT_TRUE(rack.AllSpinning(false)) << "either way counts";
}

TEST(PlateAct, ASkipSetsTheSlowPlatesGoingTheWayTheyTurn) {
  PlateRack rack(false);
  Named(rack, "plate_xxl_1").rotate_speed = -0.5;
  Named(rack, "plate_xl_1").rotate_speed = 0.8;
  Named(rack, "plate_s_1").rotate_speed = -4.5;
  Named(rack, "plate_l_2").rotate_speed = 0.81;
  rack.Skip();
  EXPECT_DOUBLE_EQ(Named(rack, "plate_xxl_1").rotate_speed, -2.5)
      << "beyond its limit: a skip is not clamped";
  EXPECT_DOUBLE_EQ(Named(rack, "plate_xl_1").rotate_speed, 2.8);
  EXPECT_DOUBLE_EQ(Named(rack, "plate_xxl_2").rotate_speed, 2) << "a still plate turns clockwise";
  EXPECT_DOUBLE_EQ(Named(rack, "plate_s_1").rotate_speed, -4.5);
  EXPECT_DOUBLE_EQ(Named(rack, "plate_l_2").rotate_speed, 0.81);
  EXPECT_TRUE(rack.AllSpinning(false));
}

TEST(PlateRackSetUp, ExpertModeHastensEverySizeOnce) {
  const PlateRack regular(false), expert(true);
  for (std::size_t i = 0; i < kPlates; ++i) {
    SCOPED_TRACE(regular.plates()[i].name);
    EXPECT_NEAR(expert.plates()[i].rotate.acceleration, regular.plates()[i].rotate.acceleration * 4 / 3,
                1e-12);
    EXPECT_EQ(expert.plates()[i].rotate.torsion, regular.plates()[i].rotate.torsion);
  }
  EXPECT_NEAR(expert.plates()[*expert.Find("plate_s_2")].rotate.acceleration, 0.4, 1e-12);
  EXPECT_NEAR(expert.plates()[*expert.Find("plate_xxl_1")].rotate.acceleration, 0.16, 1e-12);
  EXPECT_FALSE(regular.Find("plate_m_1"));
}

}  // namespace
}  // namespace scenes::plate_spinner
