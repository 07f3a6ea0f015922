// The little ice-box door pushed to: a short padded tap of its seal and the catch snapping home.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound SmallDoorClose(Random& random) {
  const Signal tin = Ring({{520, 0.08, 1}, {1500, 0.05, 0.5}});
  const Signal latch = Ring({{2900, 0.02, 1}, {5200, 0.015, 0.5}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.7 * Knock(random, tin, 1800)});
  parts.push_back({0.06, 0.45 * Knock(random, latch, 9000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kSmallDoorClose({.name = "sfx/pantry/refrigerator_small_door_close",
                                          .lufs = -22,
                                          .make = SmallDoorClose});

}  // namespace
}  // namespace sound_baker
