#pragma once

// The few number rules that the root window and the widgets share, in the exact forms the game was tuned
// with. They stand here until the framework's math extensions take their place.

#include <cmath>

namespace tessel::window_math {

// lo below the range, else hi above it, else x: a range with lo above hi gives lo for small x.
template <class T>
T Clamp(T x, T lo, T hi) {
  if (x < lo) return lo;
  if (x > hi) return hi;
  return x;
}

// x moved towards target by step without passing it.
inline float Delta(float x, float target, float step) {
  if (x == target) return x;
  if (x < target) return x + step > target ? target : x + step;
  return x - step < target ? target : x - step;
}

// x moved towards target by its distance times factor, but by at least minStep.
inline float DeltaDist(float x, float target, float factor, float minStep) {
  const float d = std::abs(x - target) * factor;
  return Delta(x, target, d < minStep ? minStep : d);
}

// Halves away from zero.
inline float Round(float x) {
  return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
}

}  // namespace tessel::window_math
