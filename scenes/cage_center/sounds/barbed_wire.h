#pragma once

// The nippers bite through a strand of old barbed wire: the jaws closing, the snap of the steel, and the
// strand springing free, whipping and rattling its barbs against the bars. `pitch` sets the strand's ring,
// `whip` the seconds it rattles.
#include "sound_baker/materials.h"

namespace sound_baker::cage_center {

inline Sound BarbedWireCut(Random& random, double pitch, double whip) {
  const Signal strand = Ring({{880 * pitch, 0.4, 1}, {2010 * pitch, 0.3, 0.5}, {3720 * pitch, 0.2, 0.35}});
  const Signal jaws = Ring({{1300, 0.05, 1}, {3400, 0.04, 0.5}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.25 * Knock(random, jaws, 6000)});
  parts.push_back({0.12, Knock(random, strand, 11000)});
  parts.push_back({0.12, 0.5 * Unit(Noise(random, 0.03, 3000, 12000) * Decay(0.03))});
  parts.push_back({0.15, 0.3 * Unit(Swish(random, whip, 4000, 900) * Curve(whip, {{0, 1}, {whip, 0}}))});
  for (int i = 0; i < 4; ++i) {
    const double at = 0.2 + whip * (0.2 + 0.2 * i) + random.Uniform(0, 0.03);
    parts.push_back({at, (0.28 - 0.05 * i) * Unit(Coin(random, 2400 * pitch + 200 * i, 0.06))});
  }
  return Mono(Room(random, Mix(parts), 0.8, 0.18));
}

}  // namespace sound_baker::cage_center
