// The wrench on the water pipe's nut: steel clinks on brass, three hard pulls that grind the seized nut
// round, and the leak falling quiet with a last gurgle in the pipe.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Wrench(Random& random) {
  const Signal pipe = Ring({{520, 0.4, 1}, {1380, 0.3, 0.6}, {2900, 0.15, 0.35}, {4700, 0.08, 0.2}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, pipe, 6000)});
  for (int i = 0; i < 3; ++i) {
    const double at = 0.3 + 0.42 * i;
    parts.push_back({at, 0.45 * Creak(random, 0.3, 40, 160, 900)});
    parts.push_back({at + 0.3, 0.25 * Unit(Coin(random, 2800, 0.04))});
  }
  for (int i = 0; i < 4; ++i) {
    const double hertz = 260 + 40 * i;
    parts.push_back({1.6 + 0.09 * i, 0.2 * Drop(random, hertz)});
  }
  return Mono(Room(random, Mix(parts), 0.5, 0.18));
}

const RecipeRegistration kWrench({.name = "sfx/kitchen_ab/wrench", .lufs = -22, .make = Wrench});

}  // namespace
}  // namespace sound_baker
