// A handful of coins dropped on a wooden table: each bounces nine times, faster and softer.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Coins(Random& random) {
  const Signal table = Wood(random, 210, 0.07);
  std::vector<At<Signal>> events;
  for (double start : {0.0, 0.05, 0.13, 0.2, 0.34}) {
    const double hertz = random.Uniform(2600, 4300);
    double gap = random.Uniform(0.08, 0.14);
    double level = random.Uniform(0.6, 1);
    for (int bounce = 0; bounce < 9; ++bounce) {
      const double ring_seconds = random.Uniform(0.15, 0.45);
      events.push_back({start, level * Coin(random, hertz, ring_seconds)});
      events.push_back({start, 0.3 * level * Knock(random, table, 4000)});
      start += gap;
      gap *= random.Uniform(0.65, 0.85);
      level *= 0.7;
    }
  }
  return Mono(Room(random, Mix(events), 0.4, 0.15));
}

const RecipeRegistration kCoins({.name = "sfx/coins", .lufs = -21, .make = Coins});

}  // namespace
}  // namespace sound_baker
