// A wagon window swung open on its little brass hinges: the sash leaves its frame with a knock, the hinges
// squeak, and the glass rings faintly.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WindowOpen(Random& random) {
  const Signal sash = Wood(random, 240, 0.1);
  const Signal swing = Curve(0.6, {{0, 0}, {0.1, 0.8}, {0.35, 1}, {0.6, 0}});
  const Signal squeak = Band(Slips(random, 300 + 500 * swing, 0.02) * swing, 600, 6000);
  const Signal hinge = Ring({{1760, 0.04, 1}, {2650, 0.03, 0.6}, {3900, 0.02, 0.3}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, sash, 3000)});
  parts.push_back({0.06, 0.4 * Through(squeak, hinge)});
  parts.push_back({0.02, 0.08 * Bell(3100, 0.8)});
  return Mono(Room(random, Mix(parts), 0.4, 0.2));
}

const RecipeRegistration kWindowOpen({.name = "sfx/ticket_wagon/window_open",
                                      .lufs = -22,
                                      .make = WindowOpen});

}  // namespace
}  // namespace sound_baker
