/*
 * Turns pointer strokes into plate spin and lets that spin fade. Drag adds the angle from
 * SweptAngle to one plate's speed, DieAway pulls all speeds toward 0, and Turn adds each speed to
 * its plate's angle. AllSpinning and Skip judge those same speeds against one limit.
 */
#include "scenes/plate_spinner/plates.h"

#include <algorithm>
#include <cmath>

namespace scenes::plate_spinner {
namespace {

Vec Normalised(Vec v) {
  const double length = std::hypot(v.x, v.y);
  // A zero vector has no direction; returning zero makes the sweep vanish when the pointer did not
  // move or sits on the centre.
  if (length == 0) return {};
  return {v.x / length, v.y / length};
}

double Dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}

}  // namespace

double SweptAngle(Vec pointer, Vec movement, Vec centre) {
  const Vec before{pointer.x - movement.x - centre.x, pointer.y - movement.y - centre.y};
  const Vec after{pointer.x - centre.x, pointer.y - centre.y};
  const double sign = before.x * after.y - before.y * after.x >= 0 ? 1 : -1;
  const Vec a = Normalised(before), b = Normalised(after);
  // Rounding can push the dot product just past 1, where acos gives NaN, which would then stay in
  // the plate's speed.
  const double swept = std::acos(std::clamp(Dot(a, b), -1.0, 1.0));
  const Vec tangent{-b.y, b.x};
  const double along = std::abs(Dot(Normalised(movement), tangent));
  // From (10, 0) to (10, 10) about the origin: 0.785 swept times 0.707 along the circle gives
  // about 0.56.
  return swept * along * sign;
}

PlateRack::PlateRack(bool expert) {
  for (std::size_t i = 0; i < kPlates; ++i) {
    const PlateSpec& spec = kPlateSpecs[i];
    Plate& plate = plates_[i];
    plate.name = spec.name;
    plate.rotate = *spec.rotate;
    // This scales the plate's own copy, 0.3 to 0.4 for the smallest size, not the shared record.
    if (expert) plate.rotate.acceleration *= kExpertAcceleration;
    plate.clockwise = spec.clockwise;
  }
}

std::optional<std::size_t> PlateRack::Find(std::string_view name) const {
  for (std::size_t i = 0; i < kPlates; ++i)
    if (plates_[i].name == name) return i;
  return std::nullopt;
}

void PlateRack::Drag(std::size_t plate, Vec pointer, Vec movement, Vec centre, double dt) {
  Plate& p = plates_[plate];
  // With torsion 0.3, sweeping 0.2 radians in 1/60 second adds 0.1.
  p.rotate_speed += SweptAngle(pointer, movement, centre) * p.rotate.torsion * dt * 100;
  p.rotate_speed = std::clamp(p.rotate_speed, p.rotate.limitdown, p.rotate.limitup);
}

void PlateRack::DieAway(double dt) {
  for (Plate& p : plates_) {
    const bool preferred = (p.rotate_speed >= 0) == p.clockwise;
    const double step = p.rotate.acceleration * dt * (preferred ? kPreferredDecay : 1);
    if (p.rotate_speed > 0) {
      p.rotate_speed = std::max(0.0, p.rotate_speed - step);
    } else if (p.rotate_speed < 0) {
      p.rotate_speed = std::min(0.0, p.rotate_speed + step);
    }
  }
}

void PlateRack::Turn() {
  for (Plate& p : plates_)
    if (p.rotate_speed != 0) p.angle += p.rotate_speed;
}

bool PlateRack::AllSpinning(bool held) const {
  if (held) return false;
  return std::ranges::all_of(plates_, [](const Plate& p) { return std::abs(p.rotate_speed) > speed_limit; });
}

void PlateRack::Skip() {
  for (Plate& p : plates_) {
    if (std::abs(p.rotate_speed) > speed_limit) continue;
    // A plate at rest counts as clockwise and starts at 2.
    p.rotate_speed += p.rotate_speed < 0 ? -kSkipBoost : kSkipBoost;
  }
}

}  // namespace scenes::plate_spinner
