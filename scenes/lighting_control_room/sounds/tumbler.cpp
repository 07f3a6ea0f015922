// The big knife switch of the mains thrown: the heavy lever swings, its blades bite into the jaws with a
// clack of brass, and the room's wiring wakes with a low hum that dies away.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Tumbler(Random& random) {
  const Signal lever = Wood(random, 320, 0.12);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.25 * Swish(random, 0.18, 900, 300)});
  parts.push_back({0.17, 0.7 * Knock(random, lever, 3000)});
  parts.push_back({0.18, 0.35 * Unit(Coin(random, 1900, 0.25))});
  parts.push_back({0.2, 0.12 * Buzz(Curve(0.9, {{0, 100}, {0.9, 100}}), 10, 1.4) * Decay(0.9, 0.02)});
  return Mono(Room(random, Mix(parts), 0.4, 0.18));
}

const RecipeRegistration kTumbler({.name = "sfx/lighting_control_room/tumbler",
                                   .lufs = -22,
                                   .make = Tumbler});

}  // namespace
}  // namespace sound_baker
