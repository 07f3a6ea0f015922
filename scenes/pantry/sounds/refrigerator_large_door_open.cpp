// The big refrigerator door pulled open: the chrome lever clunks up, the rubber seal lets go with a soft
// pop, and the motor's low hum swells out of the cold box.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound LargeDoorOpen(Random& random) {
  const Signal steel = Ring({{320, 0.12, 1}, {860, 0.08, 0.6}, {1900, 0.05, 0.35}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, steel, 3500)});
  parts.push_back({0.12, 0.5 * Noise(random, 0.09, 90, 900) * Decay(0.09, 0.003)});
  parts.push_back({0.18, 0.12 * Buzz(Curve(0.8, {{0, 100}, {0.8, 100}}), 6, 0.5) * Hump(0.8, 0.6)});
  parts.push_back({0.2, 0.15 * Creak(random, 0.3, 40, 110, 300)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kLargeDoorOpen({.name = "sfx/pantry/refrigerator_large_door_open",
                                         .lufs = -22,
                                         .make = LargeDoorOpen});

}  // namespace
}  // namespace sound_baker
