#include "scenes/catch_that_cub/flashlight.h"

#include <algorithm>
#include <cmath>

namespace scenes::catch_that_cub {
namespace {

// Below this distance the light no longer slows down.
constexpr double kSlowestDistance = 64;
// The distance over which the speed doubles.
constexpr double kSpeedDistance = 32;
// The share of the step's length that is taken, at least and at most.
constexpr double kMinShare = 0.16, kMaxShare = 0.32;
// A place is found closer than this to the light's centre (32 px, squared).
constexpr double kFindDistanceSquared = 32.0 * 32.0;

// The value moved toward the target by `step`, never past it.
float Approach(float value, float target, double step) {
  const double gap = target - value;
  if (std::abs(gap) <= step) return target;
  return static_cast<float>(value + (gap > 0 ? step : -step));
}

}  // namespace

void FlashLight::Init(float size) {
  size_ = size;
  available_ = true;
}

void FlashLight::Follow(engine::Point pointer, double dt) {
  if (!available_) return;
  const double px = std::clamp(pointer.x, 0.f, kWidth);
  const double py = std::clamp(pointer.y, 0.f, kHeight);
  // The corner that would centre the square on the pointer.
  const double tx = px - size_ / 2;
  const double ty = py - size_ / 2;
  const double dx = std::abs(corner_.x - tx);
  const double dy = std::abs(corner_.y - ty);
  const double d = std::max(std::hypot(dx, dy), kSlowestDistance);
  const double k = dt * d / kSpeedDistance;
  const double sx = dx * k;
  const double sy = dy * k;
  const double f = std::clamp(std::hypot(sx, sy), kMinShare, kMaxShare);
  corner_.x = std::clamp(Approach(corner_.x, static_cast<float>(tx), sx * f), kMinX, kMaxX);
  corner_.y = std::clamp(Approach(corner_.y, static_cast<float>(ty), sy * f), kMinY, kMaxY);
}

std::optional<std::size_t> PlaceInLight(engine::Point light, const std::vector<engine::Point>& places,
                                        const std::function<bool(std::size_t)>& found) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    const double dx = places[i].x - light.x;
    const double dy = places[i].y - light.y;
    if (dx * dx + dy * dy < kFindDistanceSquared && !found(i)) return i;
  }
  return std::nullopt;
}

}  // namespace scenes::catch_that_cub
