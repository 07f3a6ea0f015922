#include "tessel/base/extends_math.h"

#include <cmath>

#include "tessel/base/random_source.h"

namespace tessel::math {

double delta(double cur, double target, double step) {
  if (cur == target) return cur;
  if (cur < target) {
    const double next = cur + step;
    return next > target ? target : next;
  }
  const double next = cur - step;
  return next < target ? target : next;
}

double delta_dist(double cur, double target, double factor, double minStep) {
  const double d = std::abs(cur - target) * factor;
  return delta(cur, target, d < minStep ? minStep : d);
}

double wrap(double x, double lo, double hi) {
  if (hi == lo) return x < lo || x > hi ? lo : x;  // a range of one value: the formula would divide by 0
  if (x > hi) return x - std::floor((x - lo) / (hi - lo)) * (hi - lo) - lo;
  if (x < lo) return x + std::ceil((x - lo) / (lo - hi)) * (hi - lo) + lo;
  return x;
}

double round(double x, int digits) {
  const double m = digits > 0 ? std::pow(10.0, digits) : 1;
  return x >= 0 ? std::floor(x * m + 0.5) / m : std::ceil(x * m - 0.5) / m;
}

bool odd(double x) {
  return x - std::floor(x / 2) * 2 != 0;
}

bool even(double x) {
  return !odd(x);
}

double sign(double x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

double randomf(double a, double b) {
  return a + (b - a) * RandomReal();
}

bool randomb() {
  return RandomInteger(2) == 2;
}

int randoms() {
  return RandomInteger(2) == 1 ? -1 : 1;
}

double wrap_angle(double x, double lo, double hi) {
  if (!std::isfinite(x)) return x;  // whole turns never bring infinity into range
  // Far out of range, subtracting 360 at a time would take for ever (or change nothing once 360 is below
  // the number's precision): take the whole turns at once, then let the loops settle as usual.
  constexpr double kFar = 360.0 * 4096;
  if (x - hi > kFar) x = hi + std::fmod(x - hi, 360.0) - 360;
  if (lo - x > kFar) x = lo - std::fmod(lo - x, 360.0) + 360;
  while (x >= hi) x -= 360;
  while (x < lo) x += 360;
  return x;
}

double dist_angle(double a, double b) {
  return wrap_angle(wrap_angle(b, -180, 180) - wrap_angle(a, -180, 180), -180, 180);
}

double delta_angle(double cur, double target, double step) {
  const double d = dist_angle(cur, target);
  if (std::abs(d) < 0.01) return target;
  const double from = wrap_angle(cur, -180, 180);
  return delta(from, from + d, step);
}

}  // namespace tessel::math
