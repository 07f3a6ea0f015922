// Fireworks over the big top on its first morning, heard from the road: rockets hiss up, each bursts with
// a deep open pop that rolls off the tents, and its sparks crackle as they fall; two together, then a
// scatter of smaller ones, the last a long crackle.
#include <vector>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// One rocket: the hiss of its climb, the burst, and the crackle of its falling sparks, placed at `side`.
Sound Rocket(Random& random, double climb, double size, double side) {
  std::vector<At<Signal>> parts;
  const Signal hiss =
      Noise(random, climb, 2600, 6000, 4) * Curve(climb, {{0, 0}, {climb * 0.7, 1}, {climb, 0.3}});
  parts.push_back({0, 0.025 * hiss});
  const Signal boom = Noise(random, 1.2, 40, 420) * Decay(1.2, 0.004);
  parts.push_back({climb, size * Unit(boom)});
  const Signal snap = Noise(random, 0.08, 800, 5000) * Decay(0.08, 0.001);
  parts.push_back({climb, 0.5 * size * Unit(snap)});
  for (int n = 0; n < 40; ++n) {
    const double at = climb + 0.15 + 1.6 * random.Uniform(0, 1) * random.Uniform(0.2, 1);
    const double low = random.Uniform(2500, 5000);
    const Signal crack = Noise(random, 0.012, low, low * 2.2) * Decay(0.012, 0.0005);
    const double loudness = random.Uniform(0.04, 0.16);
    parts.push_back({at, size * loudness * Unit(crack)});
  }
  return Pan(Mix(parts), side);
}

Sound Fireworks(Random& random) {
  std::vector<At<Sound>> rockets;
  rockets.push_back({0, Rocket(random, 0.35, 1, 0.45)});
  rockets.push_back({0.1, Rocket(random, 0.4, 0.9, -0.45)});
  for (int n = 0; n < 4; ++n) {
    const double at = 1.9 + n * random.Uniform(0.5, 0.9);
    const double climb = random.Uniform(0.5, 0.8);
    const double size = random.Uniform(0.45, 0.7);
    const double side = random.Uniform(-0.7, 0.7);
    rockets.push_back({at, Rocket(random, climb, size, side)});
  }
  return Room(random, Mix(rockets), 1.6, 0.3);
}

const RecipeRegistration kFireworks({.name = "sfx/equilibrium/fireworks", .lufs = -19, .make = Fireworks});

}  // namespace
}  // namespace sound_baker
