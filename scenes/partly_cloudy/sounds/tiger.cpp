// Comet, found in the grass: a small rising mew, a breath, and two soft chuffs of a cub pleased with
// herself. No roar: she is a baby.
#include <cmath>

#include "sound_baker/blocks.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// One mew: a bright buzz that rises and falls, with a little wobble, through a small throat's resonances.
Signal Mew(Random& random, double seconds, double hertz) {
  const Signal glide = Curve(
      seconds,
      {{0, hertz * 0.8}, {0.3 * seconds, hertz * 1.25}, {0.7 * seconds, hertz}, {seconds, hertz * 0.7}});
  const Signal wobble = 1 + 0.025 * Sine(Curve(seconds, {{0, 7}, {seconds, 9}}));
  const Signal voice = Buzz(glide * wobble, 24, 0.9);
  const Signal throat =
      Band(voice, 900, 1500) + 0.8 * Band(voice, 2000, 2800) + 0.3 * Band(voice, 3400, 4400);
  const Signal breath = 0.06 * Noise(random, seconds, 1500, 6000);
  return (throat + breath) * Hump(seconds, 0.3);
}

// One chuff: a puff of breath through the nose, a short low flutter.
Signal Chuff(Random& random, double seconds) {
  const Signal puff = Noise(random, seconds, 250, 1800);
  const Signal flutter = 0.6 + 0.4 * Sine(Curve(seconds, {{0, 38}, {seconds, 30}}));
  return puff * flutter * Hump(seconds, 0.2);
}

Sound Tiger(Random& random) {
  const Signal cub = Mix({{0, Unit(Mew(random, 0.62, random.Uniform(560, 620)))},
                          {0.95, 0.5 * Unit(Chuff(random, 0.16))},
                          {1.22, 0.45 * Unit(Chuff(random, 0.14))},
                          {1.6, 0.7 * Unit(Mew(random, 0.34, random.Uniform(660, 700)))}});
  return Room(random, Pan(cub, -0.1), 0.4, 0.15);
}

const RecipeRegistration kTiger({.name = "sfx/partly_cloudy/tiger", .lufs = -22, .make = Tiger});

}  // namespace
}  // namespace sound_baker
