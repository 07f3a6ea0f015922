// The glazed door of Ivo's locker swung open: the latch lets go with a click, the pane trembles in its
// wooden frame, and the hinge gives a short sigh.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound GlassOpen(Random& random) {
  const Signal latch = Wood(random, 1200, 0.04);
  const Signal frame = Wood(random, 260, 0.12);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, latch, 5500)});
  parts.push_back({0.01, 0.3 * Coin(random, 4300, 0.22)});
  parts.push_back({0.05, 0.25 * Creak(random, 0.3, 40, 90, 700)});
  parts.push_back({0.02, 0.3 * Knock(random, frame, 1500)});
  return Mono(Room(random, Mix(parts), 0.3, 0.15));
}

const RecipeRegistration kGlassOpen({.name = "sfx/strongmans_gym/glass_open",
                                     .lufs = -22,
                                     .make = GlassOpen});

}  // namespace
}  // namespace sound_baker
