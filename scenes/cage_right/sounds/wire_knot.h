#pragma once

// The crowbar forced into a knot of rusted wire and wrenched until it snaps: the steel scraping on the
// twisted wire, a creaking strain, the crack of the wire giving and its ends springing loose. `pitch` sets
// the wire's ring, `strain` the seconds of the pull before it gives.
#include "sound_baker/materials.h"

namespace sound_baker::cage_right {

inline Sound WireKnot(Random& random, double pitch, double strain) {
  const Signal wire = Ring({{620 * pitch, 0.3, 1}, {1480 * pitch, 0.22, 0.6}, {3100 * pitch, 0.14, 0.4}});
  const Signal bar = Ring({{240, 0.2, 1}, {690, 0.15, 0.5}, {1900, 0.08, 0.3}});
  const Signal scrape = Through(Slips(random, Curve(strain, {{0, 60}, {strain, 220}}), 0.7) *
                                    Curve(strain, {{0, 0.2}, {0.2 * strain, 1}, {strain, 0.7}}),
                                wire);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Knock(random, bar, 5000)});
  parts.push_back({0.05, 0.45 * Unit(scrape)});
  parts.push_back({strain, Knock(random, wire, 9000)});
  parts.push_back({strain, 0.4 * Unit(Noise(random, 0.05, 2000, 9000) * Decay(0.05))});
  parts.push_back({strain + 0.04, 0.3 * Unit(Swish(random, 0.18, 5000, 1500) * Decay(0.18))});
  return Mono(Room(random, Mix(parts), 0.8, 0.16));
}

}  // namespace sound_baker::cage_right
