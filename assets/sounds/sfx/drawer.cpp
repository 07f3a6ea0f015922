// A wooden drawer pulled open: a knock, the rub and judder of wood on wood, and the stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Drawer(Random& random) {
  const Signal box = Wood(random, 115, 0.16);
  const Signal pull = Curve(0.62, {{0, 0}, {0.07, 0.8}, {0.25, 0.6}, {0.5, 1}, {0.62, 0}});
  const Signal rub = Noise(random, 0.62, 200, 3500) * Wander(random, 0.62, 35, 0.45) * pull;
  const Signal judder = Slips(random, 35 + 60 * pull, 0.35) * pull;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Knock(random, box, 3000)});
  parts.push_back({0.03, 0.35 * Through(rub, box)});
  parts.push_back({0.03, 0.1 * Unit(rub)});
  parts.push_back({0.03, 0.25 * Through(judder, box)});
  parts.push_back({0.62, Knock(random, box, 2200)});
  const Signal front = Wood(random, 330, 0.07);
  parts.push_back({0.68, 0.25 * Knock(random, front, 5000)});
  return Mono(Room(random, Mix(parts), 0.4, 0.2));
}

const RecipeRegistration kDrawer({.name = "sfx/drawer", .lufs = -22, .make = Drawer});

}  // namespace
}  // namespace sound_baker
