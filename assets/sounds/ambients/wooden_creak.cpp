// An old wooden wagon that the wind leans on, a 30 s loop: the hush and the faint air of the room, and its
// walls and floor creaking now here, now there, some long, some short.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 30;

Sound WoodenCreak(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.5, 0.5}) {
    const Signal hush = 0.004 * Wind(random, kSeconds, 60, 500, 0.2, 0.5);
    const Signal air = 0.0012 * Noise(random, kSeconds, 1500, 7000);
    parts.push_back({0, Pan(hush + air, side)});
  }
  double start = random.Uniform(0, 1);
  while (start < kSeconds) {
    const double seconds = random.Uniform(0.4, 1.6);
    const double slow = random.Uniform(10, 40);
    const double fast = random.Uniform(80, 300);
    const double hertz = random.Uniform(90, 240);
    const double level = random.Uniform(0.1, 0.3);
    const double side = random.Uniform(-0.9, 0.9);
    parts.push_back({start, Pan(level * Creak(random, seconds, slow, fast, hertz), side)});
    start += seconds + random.Uniform(0.8, 3.5);
  }
  return Fold(Room(random, Mix(parts), 1.2, 0.4), kSeconds);
}

const RecipeRegistration kWoodenCreak(
    {.name = "ambients/wooden_creak", .lufs = -28, .loop = true, .make = WoodenCreak});

}  // namespace
}  // namespace sound_baker
