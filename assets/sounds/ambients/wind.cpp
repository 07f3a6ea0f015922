// The stormy night over the sleeping circus, a 24 s loop: a deep roaring wind in strong gusts, and the howl
// of it through the tent's gaps, two whistles that rise and fall out of step.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 24;

Sound StormWind(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.7, 0.7}) {
    const Signal roar = 0.025 * Wind(random, kSeconds, 60, 700, 0.3, 0.6);
    const Signal rush = 0.008 * Wind(random, kSeconds, 700, 4000, 0.5, 0.8);
    parts.push_back({0, Pan(roar + rush, side)});
  }
  parts.push_back({0, Pan(0.05 * Whistle(random, kSeconds, 520, 0.4), -0.4)});
  parts.push_back({0, Pan(0.04 * Whistle(random, kSeconds, 780, 0.3), 0.5)});
  return Fold(Room(random, Mix(parts), 1.2, 0.3), kSeconds);
}

const RecipeRegistration kWind({.name = "ambients/wind", .lufs = -28, .loop = true, .make = StormWind});

}  // namespace
}  // namespace sound_baker
