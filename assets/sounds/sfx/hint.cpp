// The hint in the living circus: a rising run of little bells on a breath of air, as the star circles.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Hint(Random& random) {
  static constexpr double kRun[] = {1174.7, 1318.5, 1568, 1760, 2093, 2349.3, 2637, 3136, 3520, 4186};
  std::vector<At<Signal>> parts;
  for (int i = 0; i < 10; ++i) {
    const double level = random.Uniform(0.35, 0.5);
    parts.push_back({0.07 * i, level * Bell(kRun[i], 0.7)});
  }
  parts.push_back({0, 0.05 * Swish(random, 1.0, 600, 7000) * Hump(1.0, 0.7)});
  return Mono(Room(random, Mix(parts), 1.2, 0.35));
}

const RecipeRegistration kHint({.name = "sfx/hint", .lufs = -22, .make = Hint});

}  // namespace
}  // namespace sound_baker
