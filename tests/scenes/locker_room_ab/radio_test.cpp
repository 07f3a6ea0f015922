#include "scenes/locker_room_ab/radio.h"

#include <gtest/gtest.h>

namespace scenes::locker_room_ab::radio {
namespace {

TEST(RadioTest, TheNeedleSweepsTheScaleThereAndBackEveryEighteenSeconds) {
  EXPECT_NEAR(NeedleX(0), kNeedleStart, 1e-3);
  EXPECT_NEAR(NeedleX(9), kNeedleStart + kNeedleWay, 1e-3);
  EXPECT_NEAR(NeedleX(18), kNeedleStart, 1e-3);
  EXPECT_NEAR(NeedleX(4.5), kNeedleStart + kNeedleWay / 2, 1e-3);
  EXPECT_NEAR(NeedleX(3, 100), NeedleX(3) - kNeedleStart + 100, 1e-3) << "from wherever the needle rests";
}

// The finger stands at 75 degrees on a station and drops by 150 degrees over 154 px from the nearer one.
TEST(RadioTest, TheMeterFingerRisesAsTheNeedleNearsAStation) {
  struct Case {
    float x, angle;
    bool onStation;
  };
  for (const auto& [x, angle, onStation] : {
           Case{261, 75, true},
           Case{521, 75, true},
           Case{261 + 21.9f, 75 - 150 * 3 * 21.9f / 462, true},
           Case{521 - 22, 75 - 150 * 3 * 22.0f / 462, false},
           Case{391, 75 - 150 * 3 * 130.0f / 462, false},
           Case{171, 75 - 150 * 3 * 90.0f / 462, false},
           Case{521 + 154, -75, false},
       }) {
    EXPECT_NEAR(FingerAngle(x), angle, 1e-3) << x;
    EXPECT_EQ(OnStation(x), onStation) << x;
  }
}

// On its way the needle passes both stations, each for a while.
TEST(RadioTest, EverySweepPassesBothStations) {
  int first = 0, second = 0;
  for (double t = 0; t < 18; t += 0.05) {
    const float x = NeedleX(t);
    if (!OnStation(x)) continue;
    (x < 391 ? first : second) += 1;
  }
  EXPECT_GT(first, 20);
  EXPECT_GT(second, 20);
}

}  // namespace
}  // namespace scenes::locker_room_ab::radio
