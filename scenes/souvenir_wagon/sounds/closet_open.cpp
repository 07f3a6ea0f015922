// The little closet behind the counter swung open: the latch lifts with a tick, the hinge creaks, and the
// painted door taps the wall.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ClosetOpen(Random& random) {
  const Signal door = Wood(random, 260, 0.09);
  const Signal latch = Coin(random, 2400, 0.05);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Unit(latch)});
  parts.push_back({0.05, 0.45 * Creak(random, 0.45, 40, 120, 330)});
  parts.push_back({0.5, 0.5 * Knock(random, door, 2600)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kClosetOpen({.name = "sfx/souvenir_wagon/closet_open",
                                      .lufs = -22,
                                      .make = ClosetOpen});

}  // namespace
}  // namespace sound_baker
