#pragma once

// Number helpers that the tweens, the pinch zoom, the scenes and the play modes share. Angles are degrees.
// Random draws come from RandomInteger and RandomReal.

namespace tessel::math {

// lo when x < lo, else hi when x > hi, else x (no check that lo <= hi).
template <class T>
constexpr T clamp(T x, T lo, T hi) {
  return x < lo ? lo : (x > hi ? hi : x);
}

// a + (b - a) t, t not clamped.
template <class T>
constexpr T lerp(T a, T b, T t) {
  return a + (b - a) * t;
}

// cur moved towards target by the magnitude step, never past it.
double delta(double cur, double target, double step);
// cur moved towards target by |cur - target| * factor, but at least minStep.
double delta_dist(double cur, double target, double factor, double minStep = 0);
// x folded into lo..hi, both ends included: with lo = 0, x modulo hi above hi, and hi stays hi.
double wrap(double x, double lo, double hi);
// Half away from zero, to that many decimals when digits > 0, else to a whole number.
double round(double x, int digits = 0);
// x modulo 2 (the sign of the divisor) is not 0: -3 and 1.5 are odd.
bool odd(double x);
bool even(double x);
// 1, -1 or 0.
double sign(double x);

// Uniform from a up to b, b excluded.
double randomf(double a, double b);
// false or true, each with chance one half.
bool randomb();
// -1 or 1, each with chance one half.
int randoms();

// x moved by whole turns into [lo, hi): first down while x >= hi, then up while x < lo. A value that is
// not finite comes back unchanged.
double wrap_angle(double x, double lo, double hi);
// The signed difference from angle a to angle b, in [-180, 180).
double dist_angle(double a, double b);
// target when the two are less than 0.01 degree apart; else cur (wrapped to [-180, 180)) moved by step
// towards target along the shorter way.
double delta_angle(double cur, double target, double step);

}  // namespace tessel::math
