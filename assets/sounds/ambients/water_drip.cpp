// Water dripping in a dark, empty room, a 20 s loop: drops at their own slow paces from the ceiling
// into puddles and onto tiles, each ringing in the hollow space, over a faint cold draught.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 20;

Sound WaterDrip(Random& random) {
  std::vector<At<Sound>> parts;
  const Signal draught = 0.004 * Wind(random, kSeconds, 200, 3000, 0.2, 0.4);
  parts.push_back({0, Pan(draught, 0)});
  // Three leaks, each with its own pitch, place and beat, and a few stray drops.
  for (const double side : {-0.6, 0.1, 0.7}) {
    const double hertz = random.Uniform(600, 1600);
    const double beat = random.Uniform(1.1, 2.6);
    double at = random.Uniform(0, beat);
    while (at < kSeconds) {
      const double pitch = hertz * random.Uniform(0.95, 1.05);
      parts.push_back({at, Pan(0.25 * Drop(random, pitch), side)});
      const double step = beat * random.Uniform(0.85, 1.15);
      at += step;
    }
  }
  for (int i = 0; i < 12; ++i) {
    const double at = random.Uniform(0, kSeconds);
    const double hertz = random.Uniform(900, 2800);
    const double side = random.Uniform(-0.8, 0.8);
    parts.push_back({at, Pan(0.12 * Drop(random, hertz), side)});
  }
  return Fold(Room(random, Mix(parts), 1.6, 0.45), kSeconds);
}

const RecipeRegistration kWaterDrip(
    {.name = "ambients/water_drip", .lufs = -28, .loop = true, .make = WaterDrip});

}  // namespace
}  // namespace sound_baker
