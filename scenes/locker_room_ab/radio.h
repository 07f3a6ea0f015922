#pragma once

// The valve radio's tuning needle. It sweeps the scale there and back every 18 seconds, whether anyone
// looks or not; two stations lie on the scale, and the signal meter's finger swings up as the needle
// nears one. Pure functions of the program clock: the scene places the needle and the finger.

namespace scenes::locker_room_ab::radio {

inline constexpr float kNeedleStart = 171;  // the needle's x at the left end of the scale
inline constexpr float kNeedleWay = 462;    // the length of the sweep
inline constexpr float kStations[] = {kNeedleStart + 350, kNeedleStart + 90};
inline constexpr float kStationWidth = 22;  // the needle is on a station strictly within this of it

// How far along the sweep the needle is at `seconds`, 0 to 1.
double Sweep(double seconds);
// The needle's x at `seconds`, for a needle whose left end is at `start`.
float NeedleX(double seconds, float start = kNeedleStart);
// The meter finger's angle for a needle at `x`: 75 degrees on a station, -75 at 154 px from the nearer
// one, and further down beyond (the meter's scale has no stop).
float FingerAngle(float x);
bool OnStation(float x);

}  // namespace scenes::locker_room_ab::radio
