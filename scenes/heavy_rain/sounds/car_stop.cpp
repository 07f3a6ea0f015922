// The car rolls to a stop before the gate: the engine sinks, the brakes sigh, gravel crunches under the
// slowing wheels, the handbrake ratchets up, and the engine shudders off into the rain.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4.4;

Sound CarStop(Random& random) {
  const Signal revs = Curve(kSeconds, {{0, 34}, {1.6, 24}, {2.6, 22}, {3.2, 20}, {3.6, 9}, {4.4, 6}});
  const Signal engine = Band(Buzz(revs, 12, 1.1), 25, 420) *
                        Curve(kSeconds, {{0, 0.3}, {0.2, 1}, {3.1, 0.9}, {3.35, 1.2}, {3.9, 0}, {4.4, 0}});
  // Gravel under the tyres: grains at a rate that falls with the speed.
  const Signal grains =
      Band(Slips(random, Curve(kSeconds, {{0, 240}, {1.8, 60}, {2.3, 4}, {2.4, 0}}), 0.6), 500, 6000);
  const Signal brake = Noise(random, kSeconds, 2400, 3400) *
                       Curve(kSeconds, {{0, 0}, {0.5, 0}, {1.2, 1}, {2.2, 0.6}, {2.35, 0}});
  std::vector<At<Signal>> parts = {{0, 0.5 * Unit(engine)}, {0, 0.18 * Unit(grains)}, {0, 0.05 * brake}};
  // The handbrake's pawl, four quick clicks.
  for (int click = 0; click < 4; ++click) {
    const double at = 2.55 + 0.07 * click + random.Uniform(0, 0.012);
    parts.push_back({at, 0.16 * Knock(random, Ring({{2300, 0.04, 1}, {3900, 0.03, 0.6}}), 7000)});
  }
  const Signal car = Mix(parts);
  return Room(random, Sound{.channels = {car, car}}, 0.3, 0.12);
}

const RecipeRegistration kCarStop({.name = "sfx/heavy_rain/car_stop", .lufs = -22, .make = CarStop});

}  // namespace
}  // namespace sound_baker
