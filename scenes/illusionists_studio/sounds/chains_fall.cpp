// The chains slip off the trunk: link after link rattles loose, the heavy coils slide down its sides and
// land in a heap on the tank's floor with a dull thump, a last few links settling.
#include <vector>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ChainsFall(Random& random) {
  std::vector<At<Signal>> parts;
  // The slide: links knocking on each other, thickening and then thinning out.
  for (int n = 0; n < 46; ++n) {
    const double at = 0.9 * random.Uniform(0, 1) * random.Uniform(0.3, 1);
    const double hertz = random.Uniform(1800, 4200);
    const double loudness = random.Uniform(0.2, 0.6);
    parts.push_back({at, loudness * Unit(Coin(random, hertz, 0.05))});
  }
  parts.push_back({0.05, 0.3 * Unit(Keys(random, 6, 0.8))});
  // The heap lands on the floor of the tank.
  parts.push_back({0.85, 0.9 * Knock(random, Wood(random, 90, 0.3), 400)});
  parts.push_back({0.86, 0.5 * Unit(Keys(random, 4, 0.4))});
  for (int n = 0; n < 8; ++n) {
    const double at = 1.0 + random.Uniform(0, 0.5);
    const double hertz = random.Uniform(2000, 3600);
    parts.push_back({at, 0.2 * Unit(Coin(random, hertz, 0.04))});
  }
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kChainsFall({.name = "sfx/illusionists_studio/chains_fall",
                                      .lufs = -22,
                                      .make = ChainsFall});

}  // namespace
}  // namespace sound_baker
