// A piece of the studio's clutter lifted aside: a dusty cloth swish, a wooden knock as it is set down, and
// a faint trickle of grit.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ObstacleFade(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Swish(random, 0.45, 900, 3500)});
  parts.push_back({0.4, 0.7 * Knock(random, Wood(random, 240, 0.25), 2500)});
  const Signal grit = Noise(random, 0.5, 3000, 9000) * Curve(0.5, {{0, 0}, {0.05, 1}, {0.5, 0}});
  parts.push_back({0.45, 0.05 * grit});
  return Mono(Room(random, Mix(parts), 0.9, 0.25));
}

const RecipeRegistration kObstacleFade({.name = "sfx/illusionists_studio_ab/obstacle_fade",
                                        .lufs = -22,
                                        .make = ObstacleFade});

}  // namespace
}  // namespace sound_baker
