#pragma once

// A rope end carried over to another knot of the rope ring: the rope's quick swish through the air, the
// snap hook's steel gate clicking shut on the knot's eye, and the creak of the hemp as it takes the pull.
// `pitch` sets the hook's and the rope's tone, `swish` the length of the throw in seconds.
#include "sound_baker/materials.h"

namespace sound_baker::high_wire {

inline Signal RopeClick(Random& random, double pitch, double swish) {
  const Signal throw_ = Swish(random, swish, 700 * pitch, 2600 * pitch) *
                        Curve(swish, {{0, 0}, {0.6 * swish, 1}, {swish, 0.3}});
  // The gate of a small steel snap hook: a bright click with a short ring, and its spring's tick after.
  const Signal gate = Ring({{2900 * pitch, 0.03, 1}, {4700 * pitch, 0.02, 0.5}, {6900 * pitch, 0.012, 0.3}});
  const Signal creak = Creak(random, 0.16, 18, 40, 210 * pitch);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.22 * Unit(throw_)});
  parts.push_back({swish, 0.7 * Knock(random, gate, 7000)});
  parts.push_back({swish + 0.035, 0.22 * Unit(Coin(random, 3400 * pitch, 0.03))});
  parts.push_back({swish + 0.05, 0.12 * Unit(creak)});
  return Mix(parts);
}

}  // namespace sound_baker::high_wire
