// Water poured over the glowing burner: a burst of sizzling steam that spits and crackles, then dies
// down to a tired hiss as the iron cools.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound BurnerSteam(Random& random) {
  constexpr double kSeconds = 2.2;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.1 * Splash(random, 0.3, 0.2)});
  const Signal sizzle = Noise(random, kSeconds, 2500, 12000, 3) *
                        Curve(kSeconds, {{0, 0}, {0.05, 1}, {0.6, 0.6}, {kSeconds, 0}});
  parts.push_back({0.02, 0.4 * sizzle});
  for (int i = 0; i < 60; ++i) {
    const double at = random.Uniform(0.02, 1.5);
    const double level = random.Uniform(0.1, 0.5);
    parts.push_back({at, level * Noise(random, 0.01, 2000, 9000) * Decay(0.01)});
  }
  return Mono(Room(random, Mix(parts), 0.5, 0.15));
}

const RecipeRegistration kBurnerSteam({.name = "sfx/kitchen_ab/burner_steam",
                                       .lufs = -20,
                                       .make = BurnerSteam});

}  // namespace
}  // namespace sound_baker
