// A bolt striking near the circus: the air tears in a burst of crackles, splits with one hard crack, and a
// hiss of the torn air dies away.
#include <cmath>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound LightningBolt(Random& random) {
  std::vector<At<Sound>> parts;
  for (int i = 0; i < 60; ++i) {
    const double start = 0.18 * std::pow(random.Uniform(0, 1), 0.7);
    const double seconds = random.Uniform(0.003, 0.02);
    const double level = random.Uniform(0.2, 0.7) * (0.4 + start / 0.3);
    const double side = random.Uniform(-0.5, 0.5);
    const Signal crackle = level * Noise(random, seconds, 800, 12000) * Decay(seconds, 0.0003);
    parts.push_back({start, Pan(crackle, side)});
  }
  const Signal crack = Noise(random, 0.35, 60, 6000) * Decay(0.35, 0.001);
  parts.push_back({0.19, Pan(crack, 0)});
  const Signal boom = 0.8 * Rumble(random, 2.2, 300, 0.02);
  parts.push_back({0.19, Pan(boom, 0.1)});
  const Signal hiss = 0.12 * Noise(random, 1.6, 2000, 9000) * Decay(1.6, 0.05);
  parts.push_back({0.2, Pan(hiss, -0.1)});
  return Room(random, Mix(parts), 2.5, 0.5);
}

const RecipeRegistration kLightningBolt({.name = "ambients/lightning_bolt",
                                         .lufs = -24,
                                         .make = LightningBolt});

}  // namespace
}  // namespace sound_baker
