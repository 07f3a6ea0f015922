// A mild wind over the meadow by the circus, a 24 s loop: a soft low breath, and the leaves of the old tree
// rustling in its gusts, one side after the other.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 24;

Sound AmbienceWind(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.6, 0.6}) {
    const Signal breath = 0.02 * Wind(random, kSeconds, 90, 900, 0.2, 0.45);
    // Leaves answer gusts of their own: a bright rustle that comes and goes.
    const Signal gust = Wander(random, kSeconds, 0.35, 0.6);
    const Signal leaves =
        0.006 * Noise(random, kSeconds, 1800, 7500) * Wander(random, kSeconds, 18, 0.6) * gust;
    parts.push_back({0, Pan(breath + leaves, side)});
  }
  return Fold(Room(random, Mix(parts), 0.6, 0.2), kSeconds);
}

const RecipeRegistration kAmbienceWind(
    {.name = "ambients/ambience_wind", .lufs = -28, .loop = true, .make = AmbienceWind});

}  // namespace
}  // namespace sound_baker
