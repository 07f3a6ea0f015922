// The big refrigerator door swung shut: a padded thump as the seal meets the cabinet, the air pushed out
// with a hiss, and the lever dropping into its catch.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound LargeDoorClose(Random& random) {
  const Signal box = Ring({{110, 0.2, 1}, {260, 0.12, 0.6}, {610, 0.06, 0.3}});
  const Signal catchPlate = Ring({{1400, 0.04, 1}, {3300, 0.03, 0.5}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.9 * Knock(random, box, 900)});
  parts.push_back({0.01, 0.2 * Noise(random, 0.18, 600, 4000) * Decay(0.18, 0.01)});
  parts.push_back({0.2, 0.45 * Knock(random, catchPlate, 6000)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kLargeDoorClose({.name = "sfx/pantry/refrigerator_large_door_close",
                                          .lufs = -22,
                                          .make = LargeDoorClose});

}  // namespace
}  // namespace sound_baker
