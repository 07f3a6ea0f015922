// The torn cable spitting sparks, a 4 s loop: a mains buzz that comes and goes with the arc, and crackles
// of sharp snaps at uneven times, some in quick bursts.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4;

Sound ElectricSparks(Random& random) {
  const Signal hum = Buzz(Curve(kSeconds, {{0, 100}, {kSeconds, 100}}), 14, 1.1);
  const Signal arc = Wander(random, kSeconds, 3, 0.8);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.1 * hum * arc});
  parts.push_back({0, 0.05 * Noise(random, kSeconds, 2000, 9000) * arc});
  double at = 0.05;
  while (at < kSeconds - 0.1) {
    const int burst = static_cast<int>(random.Uniform(1, 4.99));
    for (int snap = 0; snap < burst; ++snap) {
      parts.push_back({at, 0.5 * Noise(random, 0.02, 1500, 11000) * Decay(0.02)});
      at += random.Uniform(0.015, 0.05);
    }
    at += random.Uniform(0.12, 0.5);
  }
  return Fold(Room(random, Mono(Mix(parts)), 0.3, 0.15), kSeconds);
}

const RecipeRegistration kElectricSparks(
    {.name = "sfx/lighting_control_room/electric_sparks", .lufs = -24, .loop = true, .make = ElectricSparks});

}  // namespace
}  // namespace sound_baker
