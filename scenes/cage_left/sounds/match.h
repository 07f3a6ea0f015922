#pragma once

// A match struck on the worn side of the box: the head dragged along the strip, the scratch catching into
// a hiss of sulphur as it flares, then the small steady roar of the flame. `strokes` is how often the head
// scrapes before it catches, `flare` the seconds of the flare.
#include "sound_baker/materials.h"

namespace sound_baker::cage_left {

inline Sound MatchStrike(Random& random, int strokes, double flare) {
  std::vector<At<Signal>> parts;
  double at = 0;
  for (int i = 0; i < strokes; ++i) {
    const double length = 0.12 + random.Uniform(0, 0.04);
    const Signal scrape =
        Band(Slips(random, Curve(length, {{0, 900}, {length, 1500}}), 0.8), 1500, 9000) * Hump(length, 0.3);
    parts.push_back({at, (0.35 + 0.15 * i) * Unit(scrape)});
    at += length + 0.1;
  }
  const double caught = at - 0.06;
  const Signal hiss =
      Noise(random, flare, 2500, 11000) * Curve(flare, {{0, 0}, {0.02, 1}, {0.15, 0.45}, {flare, 0}});
  const Signal flame = Noise(random, 1.2, 60, 500) * Curve(1.2, {{0, 0}, {0.1, 1}, {0.8, 0.6}, {1.2, 0}});
  parts.push_back({caught, 0.5 * hiss});
  parts.push_back({caught + 0.05, 0.3 * flame});
  parts.push_back({caught, 0.2 * Knock(random, Ring({{2600, 0.02, 1}}), 9000)});
  return Mono(Room(random, Mix(parts), 0.4, 0.12));
}

}  // namespace sound_baker::cage_left
