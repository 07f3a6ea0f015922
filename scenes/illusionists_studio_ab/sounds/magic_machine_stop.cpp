// The machine stopping: the hum sinks an octave and dies, the clockwork ticks slow and stop, one heavy
// brass catch falls home, and a chord of chimes rings out into the quiet studio.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound MagicMachineStop(Random& random) {
  std::vector<At<Signal>> parts;
  const Signal hum =
      Buzz(Curve(3.2, {{0, 55}, {3.2, 27.5}}), 9, 1.4) * Curve(3.2, {{0, 1}, {2.4, 0.5}, {3.2, 0}});
  parts.push_back({0, 0.25 * hum});
  const Signal gear = Ring({{1210, 0.08, 1}, {2790, 0.05, 0.6}, {4630, 0.03, 0.3}});
  double at = 0.05;
  for (double gap = 0.33; gap < 0.9; gap *= 1.25) {
    parts.push_back({at, 0.16 * Knock(random, gear, 6000)});
    at += gap;
  }
  const Signal catchBody = Ring({{180, 0.5, 1}, {467, 0.35, 0.6}, {1130, 0.2, 0.4}, {2400, 0.1, 0.2}});
  parts.push_back({3.1, 0.6 * Knock(random, catchBody, 3000)});
  for (const auto& [delay, hertz] : {std::pair{3.3, 523.25}, {3.42, 659.26}, {3.54, 783.99}, {3.66, 1046.5}})
    parts.push_back({delay, 0.12 * Bell(hertz, 3)});
  return Mono(Room(random, Mix(parts), 1.8, 0.35));
}

const RecipeRegistration kMagicMachineStop({.name = "sfx/illusionists_studio_ab/magic_machine_stop",
                                            .lufs = -16,
                                            .make = MagicMachineStop});

}  // namespace
}  // namespace sound_baker
