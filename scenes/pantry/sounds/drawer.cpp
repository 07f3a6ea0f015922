// A deep pantry drawer of dry pine pulled on its wooden runners: a long, dry rub that catches twice, the
// jars inside clinking once against each other, and a soft knock at its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PantryDrawer(Random& random) {
  const Signal box = Wood(random, 210, 0.25);
  std::vector<At<Signal>> parts;
  const Signal rub = Slips(random, Curve(0.45, {{0, 45}, {0.15, 90}, {0.3, 55}, {0.45, 80}}), 0.4);
  parts.push_back({0, 0.55 * Through(rub * Hump(0.45, 0.35), box)});
  parts.push_back({0.18, 0.12 * Coin(random, 2400, 0.25)});
  parts.push_back({0.47, 0.6 * Knock(random, box, 1400)});
  return Mono(Room(random, Mix(parts), 0.35, 0.12));
}

const RecipeRegistration kPantryDrawer({.name = "sfx/pantry/drawer", .lufs = -22, .make = PantryDrawer});

}  // namespace
}  // namespace sound_baker
