// The little ice-box door at the top of the refrigerator flipped open: a light click of its catch and a
// thin tick of frosty metal.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound SmallDoorOpen(Random& random) {
  const Signal tin = Ring({{740, 0.06, 1}, {1980, 0.04, 0.6}, {3700, 0.02, 0.3}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Knock(random, tin, 7000)});
  parts.push_back({0.05, 0.25 * Noise(random, 0.06, 300, 2000) * Decay(0.06, 0.003)});
  parts.push_back({0.16, 0.3 * Knock(random, tin, 2500)});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kSmallDoorOpen({.name = "sfx/pantry/refrigerator_small_door_open",
                                         .lufs = -22,
                                         .make = SmallDoorOpen});

}  // namespace
}  // namespace sound_baker
