// The hint in the sleeping circus: a cold draught rises and falls while a rubbed glass hums, and a few flat
// glints answer it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound HintAbandoned(Random& random) {
  constexpr double kSeconds = 1.6;
  const Signal glass = Sine(Curve(kSeconds, {{0, 659}, {kSeconds, 664}})) +
                       0.6 * Sine(Curve(kSeconds, {{0, 663}, {kSeconds, 661}})) +
                       0.2 * Sine(Curve(kSeconds, {{0, 1533}, {kSeconds, 1540}}));
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * glass * Hump(kSeconds, 0.4)});
  parts.push_back({0, 0.12 * Swish(random, kSeconds, 250, 3000) * Hump(kSeconds, 0.45)});
  for (int i = 0; i < 5; ++i) {
    const double start = 0.35 + 0.17 * i + random.Uniform(0, 0.06);
    const double hertz = random.Uniform(2400, 4200);
    parts.push_back({start, 0.22 * Tine(hertz, 0.5)});
  }
  return Mono(Room(random, Mix(parts), 1.8, 0.45));
}

const RecipeRegistration kHintAbandoned({.name = "sfx/hint_ab", .lufs = -22, .make = HintAbandoned});

}  // namespace
}  // namespace sound_baker
