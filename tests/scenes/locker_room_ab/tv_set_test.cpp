#include "scenes/locker_room_ab/tv_set.h"

#include <gtest/gtest.h>

namespace scenes::locker_room_ab {
namespace {

constexpr bool kExpert = true;
constexpr bool kRegular = false;

void TurnTo(TvSet& tv, int dial, int position) {
  const Dial& which = dial == 1 ? tv.dial_1() : tv.dial_2();
  for (int clicks = 0; which.position() != position && clicks < 20; ++clicks) tv.Turn(dial, kExpert);
}

// Stop 0 shows the same angle as the last stop, and the dial never comes back to stop 0: past its last
// stop it goes on at stop 1.
TEST(TvSetTest, EachDialComesRoundPastItsLastStopToStopOne) {
  struct Case {
    int dial, stops;
    float firstAngle;
  };
  for (const auto& [dial, stops, firstAngle] : {Case{1, 14, 0}, Case{2, 11, -15}}) {
    TvSet tv;
    tv.tv_switch = true;
    const Dial& which = dial == 1 ? tv.dial_1() : tv.dial_2();
    EXPECT_EQ(which.Angle(), firstAngle) << "dial " << dial;
    for (int click = 0; click < stops; ++click) tv.Turn(dial, kExpert);
    EXPECT_EQ(which.position(), stops) << "dial " << dial;
    EXPECT_EQ(which.Angle(), firstAngle) << "dial " << dial;
    tv.Turn(dial, kExpert);
    EXPECT_EQ(which.position(), 1) << "dial " << dial;
    EXPECT_NE(which.Angle(), firstAngle) << "dial " << dial;
  }
}

TEST(TvSetTest, TheDialsTurnByHandOnlyInExpertModeOnAnUntunedSet) {
  TvSet tv;
  EXPECT_FALSE(tv.Turn(2, kRegular));
  EXPECT_FALSE(tv.Turn(1, kExpert)) << "dial 1 has no knob yet";
  EXPECT_TRUE(tv.Turn(2, kExpert)) << "dial 2 turns before the knob is fitted";
  EXPECT_EQ(tv.dial_1().position(), 0);

  tv.tv_switch = true;
  TurnTo(tv, 1, 9);
  TurnTo(tv, 2, 5);
  ASSERT_TRUE(tv.CheckSignal());
  EXPECT_FALSE(tv.Turn(1, kExpert)) << "tuned, the dials stay put";
  EXPECT_FALSE(tv.Turn(2, kExpert));
  EXPECT_TRUE(tv.CheckSignal());
  EXPECT_FLOAT_EQ(tv.dial_1().Angle(), 207.4f);
  EXPECT_FLOAT_EQ(tv.dial_2().Angle(), 142);
}

// The regular mode's way: the opening sets dial 2, the knob sets dial 1, and the set is tuned.
TEST(TvSetTest, InRegularModeTheOpeningAndTheKnobTuneTheSet) {
  TvSet tv;
  tv.SetDial2();
  EXPECT_FALSE(tv.CheckSignal());
  tv.tv_switch = true;
  tv.SetDial1();
  EXPECT_TRUE(tv.CheckSignal());
}

// What the open close-up shows follows the dials alone, however often it is shut and opened again: never
// the noise and the clear picture together, and the hiss silent once the picture is clear.
TEST(TvSetTest, TheScreenShowsEitherTheNoiseOrTheClearPicture) {
  struct Case {
    bool opened, tuned;
    Screen shown;
    bool hiss;
  };
  for (const auto& [opened, tuned, shown, hiss] : {
           Case{false, false, {.clear = false, .noise = false}, false},
           Case{false, true, {.clear = false, .noise = false}, false},
           Case{true, false, {.clear = false, .noise = true}, true},
           Case{true, true, {.clear = true, .noise = false}, false},
       }) {
    TvSet tv;
    if (tuned) tv.Tune();
    tv.opened = opened;
    EXPECT_EQ(tv.Shown().clear, shown.clear) << "opened " << opened << ", tuned " << tuned;
    EXPECT_EQ(tv.Shown().noise, shown.noise) << "opened " << opened << ", tuned " << tuned;
    EXPECT_EQ(tv.NoisePlays(), hiss) << "opened " << opened << ", tuned " << tuned;
  }
}

TEST(TvSetTest, TheClearPictureLeadsOnOnlyWhenItIsThere) {
  TvSet tv;
  tv.opened = true;
  EXPECT_FALSE(tv.PortalOpen()) << "snow on the screen";
  tv.Tune();
  EXPECT_TRUE(tv.PortalOpen());
  tv.opened = false;
  EXPECT_FALSE(tv.PortalOpen()) << "the close-up is shut";
}

}  // namespace
}  // namespace scenes::locker_room_ab
