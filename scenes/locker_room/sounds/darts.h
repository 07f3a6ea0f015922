#pragma once

// A dart thrown at the sisal board: the flight's short hiss, the steel point's thud into the packed fibres
// and the barrel's quiver. `pitch` sets the board's tone, `hiss` the length of the flight in seconds.
#include "sound_baker/materials.h"

namespace sound_baker::locker_room {

inline Signal DartHit(Random& random, double pitch, double hiss) {
  const Signal flight = Swish(random, hiss, 1800, 5200) * Curve(hiss, {{0, 0}, {0.7 * hiss, 1}, {hiss, 0.2}});
  // Packed sisal on a wooden back: dull, short and low.
  const Signal board = Ring({{160 * pitch, 0.09, 1}, {243 * pitch, 0.07, 0.6}, {391 * pitch, 0.05, 0.35}});
  const Signal quiver = Ring({{118 * pitch, 0.22, 1}}) * Wander(random, 0.22, 30, 0.6);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.18 * Unit(flight)});
  parts.push_back({hiss, Knock(random, board, 2000)});
  parts.push_back({hiss, 0.3 * Knock(random, Wood(random, 330 * pitch, 0.06), 5000)});
  parts.push_back({hiss + 0.01, 0.12 * Unit(quiver)});
  return Mix(parts);
}

}  // namespace sound_baker::locker_room
