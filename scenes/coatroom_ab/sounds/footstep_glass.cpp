// A step onto the shards under the mirror: the heel on old boards, then the glass giving under it, a
// crunch of small splinters and a few bright chips skittering away.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// One chip of glass struck: a few high, inharmonic modes that die at once.
Signal Chip(Random& random, double hertz, double seconds) {
  return Ring({{hertz, seconds, 1},
               {hertz * random.Uniform(2.3, 2.9), seconds * 0.6, 0.5},
               {hertz * random.Uniform(4.1, 5.2), seconds * 0.35, 0.25}});
}

Sound FootstepGlass(Random& random) {
  const Signal heel = Knock(random, Wood(random, 110, 0.2), 1800);
  const Signal crunch =
      Noise(random, 0.16, 2500, 11000) * Curve(0.16, {{0, 0}, {0.01, 1}, {0.05, 0.5}, {0.16, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.8 * heel});
  parts.push_back({0.03, 0.45 * crunch});
  double at = 0.035;
  for (int i = 0; i < 14; ++i) {
    at += random.Uniform(0.004, 0.016);
    parts.push_back({at, random.Uniform(0.08, 0.22) * Chip(random, random.Uniform(3200, 7400), 0.05)});
  }
  // The chips that skitter off across the floor, farther and fainter.
  for (const double later : {0.26, 0.34, 0.45}) {
    parts.push_back({later, random.Uniform(0.1, 0.16) * Chip(random, random.Uniform(4000, 6500), 0.12)});
  }
  return Mono(Room(random, Mix(parts), 0.8, 0.25));
}

const RecipeRegistration kFootstepGlass({.name = "sfx/coatroom_ab/footstep_glass",
                                         .lufs = -22,
                                         .make = FootstepGlass});

}  // namespace
}  // namespace sound_baker
