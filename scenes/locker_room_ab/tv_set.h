#pragma once

// The old television's rules: two dials and what the screen shows. Dial 1 has fourteen stops and dial 2
// eleven; each turns one stop per click and, past its last stop, comes round to stop 1 (stop 0, where they
// stand at first, shows the same angle as the last). The picture is clear when dial 1 stands at 9 and
// dial 2 at 5. Dial 1 sits on the shaft of the missing knob, so it exists only once the knob is fitted.
// Nothing here draws: the scene shows what Screen() says.

#include <array>

namespace scenes::locker_room_ab {

// One dial: its stop, and the angle it shows there.
class Dial {
 public:
  // `angles` holds one angle per stop, from stop 0 to the last stop.
  template <std::size_t N>
  constexpr Dial(const std::array<float, N>& angles, int target)
      : angles_(angles.data()), last_(static_cast<int>(N) - 1), target_(target) {}

  int position() const { return position_; }
  int target() const { return target_; }
  bool OnTarget() const { return position_ == target_; }
  float Angle() const { return angles_[position_]; }

  void Advance() { position_ = position_ == last_ ? 1 : position_ + 1; }
  void SetToTarget() { position_ = target_; }

 private:
  const float* angles_;
  int last_;
  int target_;
  int position_ = 0;
};

inline constexpr std::array<float, 15> kDial1Angles = {
    0, 26, 51.4f, 76.8f, 100, 125, 143.2f, 166, 183.7f, 207.4f, 237.14f, 270.8f, 303.57f, 334.2f, 0};
inline constexpr std::array<float, 12> kDial2Angles = {-15, 0,   36,  72,  107, 142,
                                                       175, 210, 242, 275, 314, -15};

// Which layers of the close-up are shown.
struct Screen {
  bool clear = false;  // the clear picture and the green lamp
  bool noise = false;  // the two noise layers and the red lamp
};

class TvSet {
 public:
  bool opened = false;     // the close-up is open
  bool tv_switch = false;  // the knob has been fitted

  const Dial& dial_1() const { return switch_1_; }
  const Dial& dial_2() const { return switch_2_; }

  bool CheckSignal() const { return switch_1_.OnTarget() && switch_2_.OnTarget(); }

  // Only an untuned set in expert mode turns by hand, and dial 1 only once it is on its shaft. True when
  // the dial moved.
  bool Turn(int dial, bool expert);
  // The opening in regular mode sets dial 2; fitting the knob there sets dial 1.
  void SetDial1() { switch_1_.SetToTarget(); }
  void SetDial2() { switch_2_.SetToTarget(); }
  // The hint's tuning: both dials on their marks.
  void Tune() {
    switch_1_.SetToTarget();
    switch_2_.SetToTarget();
  }

  // Nothing shows while the close-up is shut; open, it shows either the clear picture or the noise.
  Screen Shown() const { return {.clear = opened && CheckSignal(), .noise = opened && !CheckSignal()}; }
  // The hiss plays only while the close-up is open and the picture is not clear.
  bool NoisePlays() const { return opened && !CheckSignal(); }
  // The clear picture is the way into the locker room's good days, and only when it is really there.
  bool PortalOpen() const { return Shown().clear; }

 private:
  Dial switch_1_{kDial1Angles, 9};
  Dial switch_2_{kDial2Angles, 5};
};

}  // namespace scenes::locker_room_ab
