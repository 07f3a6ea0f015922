// The new bulb screwed into the lamp: three short turns of the brass thread in the socket, each a dry
// metal scrape with a tick of glass, and a firm seated click at the end.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound LightBulb(Random& random) {
  std::vector<At<Signal>> parts;
  const Signal socket = Wood(random, 1400, 0.05);
  for (const double at : {0.0, 0.22, 0.44}) {
    const Signal scrape = Noise(random, 0.14, 2200, 6500) * Hump(0.14, 0.4);
    parts.push_back({at, 0.35 * scrape});
    parts.push_back({at + 0.1, 0.18 * Coin(random, 5200, 0.08)});
  }
  parts.push_back({0.66, 0.8 * Knock(random, socket, 6000)});
  parts.push_back({0.67, 0.25 * Coin(random, 3600, 0.15)});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kLightBulb({.name = "sfx/jugglers_room/light_bulb", .lufs = -22, .make = LightBulb});

}  // namespace
}  // namespace sound_baker
