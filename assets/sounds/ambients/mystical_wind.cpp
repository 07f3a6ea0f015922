// The night wind over the lot behind the big top, a 30 s loop: a soft airy wash that rises and sinks, the
// big top's loose canvas breathing low under it, and a high glassy whistle through the cages' bars that
// swells in the gusts, with a second one a fifth above it further off.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 30;

Sound MysticalWind(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.7, 0.7}) {
    const Signal wash = 0.02 * Wind(random, kSeconds, 300, 2600, 0.08, 0.6);
    const Signal canvas = 0.03 * Wind(random, kSeconds, 40, 180, 0.12, 0.7);
    parts.push_back({0, Pan(wash + canvas, side)});
  }
  parts.push_back({0, Pan(0.04 * Whistle(random, kSeconds, 880, 0.07), -0.4)});
  parts.push_back({0, Pan(0.02 * Whistle(random, kSeconds, 1320, 0.05), 0.5)});
  return Fold(Room(random, Mix(parts), 3, 0.5), kSeconds);
}

const RecipeRegistration kMysticalWind(
    {.name = "ambients/mystical_wind", .lufs = -28, .loop = true, .make = MysticalWind});

}  // namespace
}  // namespace sound_baker
