// Ambrose's machine still running after twenty-five years, an 8 s loop: a low electric hum that swells and
// sinks, the brass clockwork ticking under it, and a thin glassy shimmer of the trick that never ended.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 8;

Sound MagicMachineWork(Random& random) {
  std::vector<At<Signal>> parts;
  // Whole cycles in the loop's length, so the tones join their own starts.
  const Signal hum = Buzz(Curve(kSeconds, {{0, 55}, {kSeconds, 55}}), 9, 1.4);
  const Signal swell = Wander(random, kSeconds, 0.6, 0.35);
  parts.push_back({0, 0.22 * hum * swell});
  const Signal shimmer = Sine(Curve(kSeconds, {{0, 1320}, {kSeconds, 1320}})) +
                         0.6 * Sine(Curve(kSeconds, {{0, 1982}, {kSeconds, 1982}}));
  const Signal tremble = Wander(random, kSeconds, 3, 0.8);
  parts.push_back({0, 0.012 * shimmer * tremble});
  parts.push_back({0, 0.01 * Noise(random, kSeconds, 2500, 9000)});
  const Signal gear = Ring({{1210, 0.08, 1}, {2790, 0.05, 0.6}, {4630, 0.03, 0.3}});
  for (int tick = 0; tick < 3 * static_cast<int>(kSeconds); ++tick) {
    const double jitter = random.Uniform(-0.01, 0.01);
    const double loud = tick % 3 == 0 ? 1 : 0.55;
    parts.push_back({tick / 3.0 + 0.02 + jitter, 0.16 * loud * Knock(random, gear, 6000)});
  }
  return Fold(Room(random, Mono(Mix(parts)), 1.2, 0.3), kSeconds);
}

const RecipeRegistration kMagicMachineWork({.name = "sfx/illusionists_studio_ab/magic_machine_work",
                                            .lufs = -24,
                                            .loop = true,
                                            .make = MagicMachineWork});

}  // namespace
}  // namespace sound_baker
