// An egg rolls off the refrigerator's shelf, ticks once on the rim and breaks on the tiled floor: a thin
// crack of shell and the wet slap of what was inside.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound EggFall(Random& random) {
  const Signal shell = Ring({{2600, 0.03, 1}, {4100, 0.02, 0.6}, {6300, 0.015, 0.4}});
  const Signal rim = Ring({{900, 0.08, 1}, {2300, 0.05, 0.5}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.18 * Through(Slips(random, Curve(0.2, {{0, 30}, {0.2, 60}}), 0.5) * Hump(0.2), rim)});
  parts.push_back({0.22, 0.35 * Knock(random, rim, 4000)});
  parts.push_back({0.55, 0.9 * Knock(random, shell, 9000)});
  parts.push_back({0.56, 0.7 * Noise(random, 0.16, 250, 2600) * Decay(0.16, 0.004)});
  parts.push_back({0.6, 0.25 * Noise(random, 0.2, 600, 5000) * Decay(0.2, 0.02)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kEggFall({.name = "sfx/pantry/egg_fall", .lufs = -22, .make = EggFall});

}  // namespace
}  // namespace sound_baker
