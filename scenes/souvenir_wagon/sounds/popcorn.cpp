// Corn in the hot kettle: oil sizzles, the first kernels pop, the pops come thick and fast for a while and
// thin out again, about four seconds in all.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4;

Sound Popcorn(Random& random) {
  const Signal kettle = Ring({{620, 0.25, 1}, {1410, 0.15, 0.5}, {2730, 0.08, 0.3}});
  const Signal heat = Curve(kSeconds, {{0, 0}, {0.3, 0.8}, {3.3, 1}, {kSeconds, 0}});
  const Signal sizzle = Noise(random, kSeconds, 3000, 12000) * Wander(random, kSeconds, 20, 0.6) * heat;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.05 * Unit(sizzle)});
  // Pops per second rise to a crowd in the middle and fall away: the kernels all heat at once.
  double at = 0.35;
  while (at < kSeconds - 0.3) {
    const double through = (at - 0.35) / (kSeconds - 0.65);
    const double rate = 4 + 36 * through * (1 - through) * 4;
    const Signal kernel = Wood(random, random.Uniform(900, 1800), 0.02);
    const double level = random.Uniform(0.25, 0.8);
    parts.push_back({at, level * Knock(random, kernel, random.Uniform(5000, 9000))});
    parts.push_back({at, 0.08 * level * Through(Knock(random, kernel, 4000), kettle)});
    at += random.Uniform(0.3, 1.7) / rate;
  }
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kPopcorn({.name = "sfx/souvenir_wagon/popcorn", .lufs = -22, .make = Popcorn});

}  // namespace
}  // namespace sound_baker
