// The past opens: air rushes upwards as if drawn into the picture, and breaks into a bright chord of bells
// that rings on.
#include <cmath>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Flashback(Random& random) {
  constexpr double kRush = 1.3;
  const Signal rise = Map(Clock(kRush), [&](double t) { return std::pow(t / kRush, 2.5); });
  std::vector<At<Sound>> parts;
  parts.push_back({0, Pan(0.5 * Swish(random, kRush, 250, 8000) * rise, -0.2)});
  parts.push_back({0, Pan(0.5 * Swish(random, kRush, 300, 7000) * rise, 0.2)});
  // C, E, G and B over two octaves: a major seventh, open and bright.
  static constexpr double kChord[] = {523.3, 659.3, 784, 987.8, 1318.5, 1568, 1975.5};
  for (int i = 0; i < 7; ++i) {
    const double late = random.Uniform(0, 0.03);
    parts.push_back({kRush + late, Pan(0.35 * Bell(kChord[i], 2.2), -0.6 + 0.2 * i)});
  }
  for (int i = 0; i < 10; ++i) {
    const double start = kRush + random.Uniform(0.05, 0.8);
    const double hertz = random.Uniform(4000, 8000);
    const double side = random.Uniform(-0.9, 0.9);
    parts.push_back({start, Pan(0.1 * Bell(hertz, 0.4), side)});
  }
  return Room(random, Mix(parts), 2.0, 0.4);
}

const RecipeRegistration kFlashback({.name = "sfx/flashback", .lufs = -19, .make = Flashback});

}  // namespace
}  // namespace sound_baker
