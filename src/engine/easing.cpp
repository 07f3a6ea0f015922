#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

// Each curve works on the fraction of the duration; a duration of nothing has already arrived.
double Fraction(double t, double d) {
  return d > 0 ? t / d : 1;
}

// The bounce as a rising curve on 0..1: four parabolic arcs, each lower than the last.
double BounceOut(double u) {
  constexpr double kSteep = 7.5625, kSpan = 2.75;
  if (u < 1 / kSpan) return kSteep * u * u;
  if (u < 2 / kSpan) {
    u -= 1.5 / kSpan;
    return kSteep * u * u + 0.75;
  }
  if (u < 2.5 / kSpan) {
    u -= 2.25 / kSpan;
    return kSteep * u * u + 0.9375;
  }
  u -= 2.625 / kSpan;
  return kSteep * u * u + 0.984375;
}

// A sine wave under an exponential envelope; the period is 0.3 of the duration.
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticShift = kElasticPeriod / 4;  // starts the wave at its rising zero

double ElasticWave(double u) {
  return std::sin((u - kElasticShift) * 2 * std::numbers::pi / kElasticPeriod);
}

}  // namespace

double Linear(double t, double d, double b, double c) {
  return b + c * Fraction(t, d);
}

double InQuad(double t, double d, double b, double c) {
  const double u = Fraction(t, d);
  return b + c * u * u;
}

double OutQuad(double t, double d, double b, double c) {
  const double u = Fraction(t, d);
  return b + c * u * (2 - u);
}

double InOutQuad(double t, double d, double b, double c) {
  const double u = 2 * Fraction(t, d);
  if (u < 1) return b + c / 2 * u * u;
  const double v = u - 1;
  return b + c / 2 * (1 + v * (2 - v));
}

double InCubic(double t, double d, double b, double c) {
  const double u = Fraction(t, d);
  return b + c * u * u * u;
}

double OutCubic(double t, double d, double b, double c) {
  const double v = Fraction(t, d) - 1;
  return b + c * (v * v * v + 1);
}

double InOutCubic(double t, double d, double b, double c) {
  const double u = 2 * Fraction(t, d);
  if (u < 1) return b + c / 2 * u * u * u;
  const double v = u - 2;
  return b + c / 2 * (v * v * v + 2);
}

double InBounce(double t, double d, double b, double c) {
  return b + c * (1 - BounceOut(1 - Fraction(t, d)));
}

double OutBounce(double t, double d, double b, double c) {
  return b + c * BounceOut(Fraction(t, d));
}

double InElastic(double t, double d, double b, double c) {
  const double u = Fraction(t, d);
  if (u <= 0) return b;
  if (u >= 1) return b + c;
  const double v = u - 1;
  return b - c * std::pow(2, 10 * v) * ElasticWave(v);
}

double OutElastic(double t, double d, double b, double c) {
  const double u = Fraction(t, d);
  if (u <= 0) return b;
  if (u >= 1) return b + c;
  return b + c + c * std::pow(2, -10 * u) * ElasticWave(u);
}

}  // namespace engine::easing
