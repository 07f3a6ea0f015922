// The jet from the bronze fish, after twenty-five dry years: the pipe coughs out air and a gulp of water,
// then the water comes with a rising hiss and settles into a thin spray whose drops patter back into the
// basin, and dies away as the close-up's story begins.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4.5;

Sound Jet(Random& random) {
  std::vector<At<Signal>> parts;
  // The cough: air forced out of the pipe in three gulps, deep and wet.
  for (const double at : {0.0, 0.22, 0.5}) {
    const double size = random.Uniform(0.7, 1);
    parts.push_back({at, 0.5 * size * Noise(random, 0.3, 90, 500, 2) * Hump(0.3, 0.25)});
    parts.push_back({at + 0.05, 0.4 * size * Drop(random, random.Uniform(160, 320))});
  }
  // The water arriving: a hiss that swells as the pressure builds, then holds thin and wavering.
  const double run = kSeconds - 0.6;
  const Signal envelope = Curve(run, {{0, 0}, {0.5, 0.9}, {0.9, 0.55}, {2.6, 0.5}, {run, 0}});
  parts.push_back({0.6, 0.16 * Noise(random, run, 1800, 9000, 3) * envelope * Wander(random, run, 9, 0.3)});
  parts.push_back({0.6, 0.12 * Noise(random, run, 300, 1600, 2) * envelope * Wander(random, run, 5, 0.35)});
  // The spray falling back onto the dry stone and the first of the puddle.
  for (int i = 0; i < 70; ++i) {
    const double at = random.Uniform(0.9, kSeconds - 0.4);
    const double fade = 1 - (at - 0.9) / (kSeconds - 0.9);
    parts.push_back({at, 0.09 * fade * Drop(random, random.Uniform(700, 2600))});
  }
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kJet({.name = "sfx/fountain_ab/jet", .lufs = -19, .make = Jet});

}  // namespace
}  // namespace sound_baker
