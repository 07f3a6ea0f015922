// The fountain running again, a 20 s loop: a sheet of water falling into the basin, its splashing churn, the
// deep murmur of the pool, and drops that fall clear and plink on the water.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 20;

Sound FountainWaterfall(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.5, 0.5}) {
    const Signal fall = 0.02 * Noise(random, kSeconds, 400, 6000, 3) * Wander(random, kSeconds, 40, 0.35);
    const Signal churn = 0.015 * Noise(random, kSeconds, 120, 600, 3) * Wander(random, kSeconds, 6, 0.3);
    parts.push_back({0, Pan(fall + churn, side)});
  }
  for (int i = 0; i < 60 * static_cast<int>(kSeconds); ++i) {
    const double start = random.Uniform(0, kSeconds);
    const double size = random.Uniform(0.3, 1);
    const double hertz = random.Uniform(500, 2200);
    const double side = random.Uniform(-0.8, 0.8);
    parts.push_back({start, Pan(0.15 * size * size * Drop(random, hertz), side)});
  }
  return Fold(Room(random, Mix(parts), 0.8, 0.3), kSeconds);
}

const RecipeRegistration kFountainWaterfall(
    {.name = "ambients/fountain_waterfall", .lufs = -28, .loop = true, .make = FountainWaterfall});

}  // namespace
}  // namespace sound_baker
