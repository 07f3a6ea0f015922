// Steam roaring from the burst pipe under the sink, a 6 s loop: a hard jet of hiss that flutters as the
// pressure pulses, the pipe's low roar under it, and the spit of water caught in the jet.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 6;

Sound TubeSteam(Random& random) {
  const Signal jet = Noise(random, kSeconds, 1800, 11000, 3) * Wander(random, kSeconds, 9, 0.25);
  const Signal roar = 0.5 * Noise(random, kSeconds, 90, 500, 2) * Wander(random, kSeconds, 2, 0.3);
  std::vector<At<Signal>> spits;
  for (int i = 0; i < 30; ++i) {
    const double at = random.Uniform(0, kSeconds - 0.05);
    const double level = random.Uniform(0.2, 0.6);
    spits.push_back({at, level * Noise(random, 0.04, 2500, 9000) * Decay(0.04)});
  }
  Signal steam = 0.4 * jet + 0.3 * roar;
  const Signal spit = Mix(spits);
  for (std::size_t i = 0; i < spit.size() && i < steam.size(); ++i) steam[i] += spit[i];
  return Fold(Room(random, Mono(steam), 0.5, 0.2), kSeconds);
}

const RecipeRegistration kTubeSteam(
    {.name = "sfx/kitchen_ab/tube_steam", .lufs = -24, .loop = true, .make = TubeSteam});

}  // namespace
}  // namespace sound_baker
