// A wagon window pulled shut: a short hinge squeak, the sash knocking into its frame, the glass trembling.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WindowClose(Random& random) {
  const Signal sash = Wood(random, 220, 0.12);
  const Signal swing = Curve(0.3, {{0, 0}, {0.1, 1}, {0.3, 0.4}});
  const Signal squeak = Band(Slips(random, 500 + 300 * swing, 0.02) * swing, 600, 6000);
  const Signal hinge = Ring({{1760, 0.04, 1}, {2650, 0.03, 0.6}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Through(squeak, hinge)});
  parts.push_back({0.3, Knock(random, sash, 3500)});
  parts.push_back({0.31, 0.1 * Bell(2900, 0.6)});
  return Mono(Room(random, Mix(parts), 0.4, 0.2));
}

const RecipeRegistration kWindowClose({.name = "sfx/ticket_wagon/window_close",
                                       .lufs = -22,
                                       .make = WindowClose});

}  // namespace
}  // namespace sound_baker
