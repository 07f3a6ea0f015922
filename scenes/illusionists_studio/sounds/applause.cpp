// The audience's applause when the cub rises out of the hat, a 6 s loop: forty pairs of hands, each
// clapping at its own pace and pitch, spread across the benches, in a warm tent.
#include <vector>

#include "sound_baker/blocks.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 6;
constexpr int kClappers = 40;

// One clap: a burst of air between two palms, cupped hands low, flat hands bright.
Signal Clap(Random& random, double low, double high) {
  const double length = random.Uniform(0.035, 0.07);
  return Noise(random, length, low, high) * Decay(length, 0.002);
}

// One pair of hands for the whole loop and a little past it, so that the fold joins it smoothly.
Signal Clapper(Random& random) {
  const double low = random.Uniform(500, 1400);
  const double high = low * random.Uniform(2.2, 4);
  const double pace = random.Uniform(3.2, 5.4);  // claps a second
  std::vector<At<Signal>> claps;
  for (double at = random.Uniform(0, 0.3); at < kSeconds + 0.5;) {
    const double loudness = random.Uniform(0.6, 1);
    claps.push_back({at, loudness * Unit(Clap(random, low, high))});
    const double wait = random.Uniform(0.85, 1.15) / pace;
    at += wait;
  }
  return Mix(claps);
}

Sound Applause(Random& random) {
  std::vector<At<Sound>> benches;
  for (int n = 0; n < kClappers; ++n) {
    const double side = random.Uniform(-0.9, 0.9);
    const double loudness = random.Uniform(0.4, 1);
    benches.push_back({0, Pan(loudness * Clapper(random), side)});
  }
  return Fold(Room(random, Mix(benches), 1.1, 0.3), kSeconds);
}

const RecipeRegistration kApplause(
    {.name = "sfx/illusionists_studio/applause", .lufs = -22, .loop = true, .make = Applause});

}  // namespace
}  // namespace sound_baker
