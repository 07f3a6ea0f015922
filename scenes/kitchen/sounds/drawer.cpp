// A full kitchen drawer pulled out: wood sliding on its runners with a stuttering rub, the spoons and
// knives inside shifting with a jingle, and a knock as it reaches its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Drawer(Random& random) {
  const Signal box = Wood(random, 280, 0.2);
  std::vector<At<Signal>> parts;
  const Signal rub = Slips(random, Curve(0.4, {{0, 60}, {0.2, 110}, {0.4, 70}}), 0.3);
  parts.push_back({0, 0.5 * Through(rub * Hump(0.4, 0.4), box)});
  parts.push_back({0.1, 0.2 * Keys(random, 2, 0.3)});
  parts.push_back({0.42, 0.7 * Knock(random, box, 2000)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kDrawer({.name = "sfx/kitchen/drawer", .lufs = -22, .make = Drawer});

}  // namespace
}  // namespace sound_baker
