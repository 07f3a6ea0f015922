// The heavy cast-iron oven door: its latch clacks, the hinge groans, and the iron rings dully as it
// swings to its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound OvenDoor(Random& random) {
  const Signal iron =
      Ring({{180, 0.5, 1}, {470, 0.4, 0.7}, {890, 0.3, 0.45}, {1620, 0.18, 0.3}, {2840, 0.1, 0.15}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Knock(random, iron, 5000)});
  parts.push_back({0.08, 0.3 * Creak(random, 0.35, 60, 200, 500)});
  parts.push_back({0.44, 0.8 * Knock(random, iron, 1800)});
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kOvenDoor({.name = "sfx/kitchen/oven_door", .lufs = -22, .make = OvenDoor});

}  // namespace
}  // namespace sound_baker
