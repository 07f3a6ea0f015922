// Wind round the empty halls of the sleeping circus, a 24 s loop: a low hollow moan that breathes, a draught
// through the cracks, and two thin whistles that rise in the gusts and fall silent between them.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 24;

Sound AbandonedWind(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.6, 0.6}) {
    const Signal moan = 0.03 * Wind(random, kSeconds, 70, 380, 0.15, 0.5);
    const Signal draught = 0.008 * Wind(random, kSeconds, 900, 5000, 0.4, 0.7);
    parts.push_back({0, Pan(moan + draught, side)});
  }
  parts.push_back({0, Pan(0.05 * Whistle(random, kSeconds, 340, 0.25), -0.3)});
  parts.push_back({0, Pan(0.03 * Whistle(random, kSeconds, 610, 0.35), 0.4)});
  return Fold(Room(random, Mix(parts), 2, 0.45), kSeconds);
}

const RecipeRegistration kAbandonedWind(
    {.name = "ambients/abandoned_wind", .lufs = -28, .loop = true, .make = AbandonedWind});

}  // namespace
}  // namespace sound_baker
