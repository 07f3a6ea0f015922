// The toy bubble machine running, a 5 s loop: the little fan whirs and soap bubbles pop softly round it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 5;

Sound Bubbles(Random& random) {
  const Signal steady = Curve(kSeconds, {{0, 1}});
  const Signal fan = Buzz(180 * steady, 10, 1.6) * Wander(random, kSeconds, 2, 0.1);
  const Signal air = Noise(random, kSeconds, 800, 6000) * (0.8 + 0.2 * Sine(45 * steady));
  std::vector<At<Sound>> parts;
  parts.push_back({0, Pan(0.03 * fan, 0)});
  parts.push_back({0, Pan(0.04 * Unit(air), 0)});
  double at = random.Uniform(0, 0.2);
  while (at < kSeconds) {
    const double level = random.Uniform(0.06, 0.2);
    parts.push_back({at, Pan(level * Drop(random, random.Uniform(1800, 3200)), random.Uniform(-0.7, 0.7))});
    at += random.Uniform(0.12, 0.45);
  }
  return Fold(Room(random, Mix(parts), 0.4, 0.15), kSeconds);
}

const RecipeRegistration kBubbles(
    {.name = "sfx/souvenir_wagon/bubbles", .lufs = -22, .loop = true, .make = Bubbles});

}  // namespace
}  // namespace sound_baker
