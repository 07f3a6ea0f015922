// Something stirs from the past: a low hum swells, glasses sing a slow uneasy chord above it, and a few
// glints fall at its height.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Mysterious(Random& random) {
  constexpr double kSeconds = 2.6;
  const Signal swell = Hump(kSeconds, 0.55);
  const Signal drone = Sine(Curve(kSeconds, {{0, 110}, {kSeconds, 110.6}})) +
                       0.7 * Sine(Curve(kSeconds, {{0, 164.8}, {kSeconds, 163.9}}));
  std::vector<At<Sound>> parts;
  parts.push_back({0, Pan(0.35 * drone * swell, 0)});
  // E, G sharp and C: an augmented chord, which never settles.
  static constexpr double kGlasses[] = {659.3, 830.6, 1046.5};
  for (int i = 0; i < 3; ++i) {
    const double wobble = random.Uniform(2.5, 4);
    const Signal pitch = kGlasses[i] * (1 + 0.004 * Sine(Signal(Frames(kSeconds), wobble)));
    const Signal rise = Hump(kSeconds, 0.5 + 0.08 * i);
    parts.push_back({0, Pan(0.22 * Sine(pitch) * rise, -0.5 + 0.5 * i)});
  }
  for (int i = 0; i < 7; ++i) {
    const double start = random.Uniform(1.0, 2.0);
    const double hertz = random.Uniform(2600, 5200);
    const double side = random.Uniform(-0.8, 0.8);
    parts.push_back({start, Pan(0.12 * Bell(hertz, 0.6), side)});
  }
  parts.push_back({0, Pan(0.06 * Swish(random, kSeconds, 300, 4000) * swell, 0)});
  return Room(random, Mix(parts), 2.2, 0.45);
}

const RecipeRegistration kMysterious({.name = "sfx/mysterious", .lufs = -20, .make = Mysterious});

}  // namespace
}  // namespace sound_baker
