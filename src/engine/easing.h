#pragma once

// Easing curves in the classic form f(t, d, b, c): the value at time t of a change c from b over the
// duration d. The tween engine calls them as f(k, 1, 0, 1) and uses the result unclamped, so the
// elastic and bounce curves overshoot their end.

namespace engine {

// A plain function pointer: the curves keep no state. A null curve means linear.
using Easing = double (*)(double t, double d, double b, double c);

namespace easing {

double Linear(double t, double d, double b, double c);
double InQuad(double t, double d, double b, double c);
double OutQuad(double t, double d, double b, double c);
double InOutQuad(double t, double d, double b, double c);
double InCubic(double t, double d, double b, double c);
double OutCubic(double t, double d, double b, double c);
double InOutCubic(double t, double d, double b, double c);
double InBounce(double t, double d, double b, double c);
double OutBounce(double t, double d, double b, double c);
double InElastic(double t, double d, double b, double c);
double OutElastic(double t, double d, double b, double c);

}  // namespace easing

// The curve's factor at k in 0..1 (linear for a null curve), as the tween engine reads it.
inline double EaseFactor(Easing curve, double k) {
  return curve ? curve(k, 1, 0, 1) : k;
}

}  // namespace engine
