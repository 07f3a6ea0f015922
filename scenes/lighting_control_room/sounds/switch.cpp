// One toggle of the switch panel thrown: the bakelite lever snaps over its spring with a hard click, and
// the contact inside answers with a small metal tick.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Switch(Random& random) {
  const Signal lever = Wood(random, 1400, 0.05);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, lever, 5200)});
  parts.push_back({0.018, 0.25 * Unit(Coin(random, 3600, 0.04))});
  return Mono(Room(random, Mix(parts), 0.25, 0.12));
}

const RecipeRegistration kSwitch({.name = "sfx/lighting_control_room/switch", .lufs = -30, .make = Switch});

}  // namespace
}  // namespace sound_baker
