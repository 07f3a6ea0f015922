/*
 * Derives the needle's place, the finger's angle and the on-station test from the arguments alone,
 * keeping nothing between calls.
 */
#include "scenes/locker_room_ab/radio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes::locker_room_ab::radio {
namespace {

constexpr double kOmega = 10 * 2 * std::numbers::pi / 180;  // one sweep there and back in 18 s

float NearestStationDistance(float x) {
  return std::min(std::abs(x - kStations[0]), std::abs(x - kStations[1]));
}

}  // namespace

double Sweep(double seconds) {
  // The quarter-turn shift starts the sine at its lowest: 0 at 0 s, 1 at 9 s, 0 again at 18 s.
  return std::sin(seconds * kOmega - std::numbers::pi / 2) / 2 + 0.5;
}

float NeedleX(double seconds, float start) {
  return start + static_cast<float>(Sweep(seconds) * kNeedleWay);
}

float FingerAngle(float x) {
  return 75 - 150 * (3 * NearestStationDistance(x) / kNeedleWay);
}

bool OnStation(float x) {
  return NearestStationDistance(x) < kStationWidth;
}

}  // namespace scenes::locker_room_ab::radio
