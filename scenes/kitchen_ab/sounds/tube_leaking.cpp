// Water running from the leaking joint down the door post into a tin tub, an 8 s loop: a thin stream
// splashing on water, its ring in the tub, and drops that fall beside it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 8;

Sound TubeLeaking(Random& random) {
  std::vector<At<Signal>> parts;
  const Signal stream = 0.05 * Noise(random, kSeconds, 500, 5000, 3) * Wander(random, kSeconds, 14, 0.4);
  const Signal tub = 0.03 * Noise(random, kSeconds, 180, 700, 2) * Wander(random, kSeconds, 5, 0.3);
  parts.push_back({0, stream + tub});
  for (int i = 0; i < 14 * static_cast<int>(kSeconds); ++i) {
    const double at = random.Uniform(0, kSeconds);
    const double size = random.Uniform(0.3, 1);
    const double hertz = random.Uniform(700, 2400);
    parts.push_back({at, 0.12 * size * Drop(random, hertz)});
  }
  return Fold(Room(random, Mono(Mix(parts)), 0.6, 0.25), kSeconds);
}

const RecipeRegistration kTubeLeaking(
    {.name = "sfx/kitchen_ab/tube_leaking", .lufs = -24, .loop = true, .make = TubeLeaking});

}  // namespace
}  // namespace sound_baker
