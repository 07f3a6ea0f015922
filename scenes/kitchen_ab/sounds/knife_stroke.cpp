// The knife cuts a plug from the root: two hard strokes of steel through green wood, and the chip coming
// away with a crack.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound KnifeStroke(Random& random) {
  const Signal wood = Wood(random, 320, 0.25);
  std::vector<At<Signal>> parts;
  for (const double at : {0.0, 0.34}) {
    const Signal cut = Swish(random, 0.18, 2400, 5200) * Curve(0.18, {{0, 0}, {0.02, 1}, {0.18, 0}});
    parts.push_back({at, 0.5 * Through(cut, wood)});
    parts.push_back({at, 0.2 * Unit(cut)});
  }
  parts.push_back({0.6, 0.9 * Knock(random, wood, 5000)});
  parts.push_back({0.63, 0.3 * Unit(Noise(random, 0.06, 1500, 7000) * Decay(0.06))});
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kKnifeStroke({.name = "sfx/kitchen_ab/knife_stroke",
                                       .lufs = -22,
                                       .make = KnifeStroke});

}  // namespace
}  // namespace sound_baker
