// The brass wall switch thrown: a hard snap of the toggle on its spring, a small ring of the plate, and
// the filament of the lamp warming with a short low hum as the light comes on.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Switch(Random& random) {
  std::vector<At<Signal>> parts;
  const Signal plate = Wood(random, 2400, 0.04);
  parts.push_back({0, 0.9 * Knock(random, plate, 9000)});
  parts.push_back({0.004, 0.2 * Coin(random, 4800, 0.1)});
  const Signal wall = Wood(random, 320, 0.06);
  parts.push_back({0.002, 0.4 * Knock(random, wall, 2500)});
  const Signal hum = Sine(Signal(Frames(0.6), 100)) + 0.4 * Sine(Signal(Frames(0.6), 200));
  parts.push_back({0.05, 0.05 * hum * Hump(0.6, 0.3)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kSwitch({.name = "sfx/jugglers_room/switch", .lufs = -30, .make = Switch});

}  // namespace
}  // namespace sound_baker
