#pragma once

// The two padlocks on the chained trunk open the same way: the key turns in two clicks, the shackle's
// spring throws it up with a snap, and the lock's body rings on its chain. Their metals differ.
#include <vector>

#include "sound_baker/materials.h"

namespace sound_baker {

struct PadlockMetal {
  double click;            // hertz of the key's clicks
  std::vector<Mode> body;  // the lock's ring
  double snap;             // hardness of the shackle's snap
};

inline Sound PadlockOpen(Random& random, const PadlockMetal& metal) {
  const Signal body = Ring(metal.body);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.35 * Unit(Coin(random, metal.click, 0.03))});
  parts.push_back({0.11, 0.3 * Unit(Coin(random, metal.click * 0.9, 0.03))});
  parts.push_back({0.2, 0.8 * Knock(random, body, metal.snap)});
  parts.push_back({0.23, 0.25 * Unit(Coin(random, metal.click * 0.7, 0.08))});
  parts.push_back({0.32, 0.3 * Unit(Keys(random, 3, 0.3))});
  return Mono(Room(random, Mix(parts), 0.5, 0.18));
}

}  // namespace sound_baker
