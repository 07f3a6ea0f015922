// The car easing off for a bend: the engine note sinks as the foot lifts, the gearbox whines down, and the
// tyres' hiss thins out.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 3.6;

Sound CarSlow(Random& random) {
  const Signal revs = Curve(kSeconds, {{0, 44}, {0.4, 43}, {2.6, 27}, {3.6, 25}});
  const Signal drone = Band(Buzz(revs, 14, 1), 28, 500);
  // The gearbox's whine, geared to the engine.
  const Signal whine = Sine(revs * 19.0) * Curve(kSeconds, {{0, 0}, {0.5, 1}, {2.8, 0.4}, {3.6, 0}});
  const Signal tyres = Noise(random, kSeconds, 300, 2600) * Curve(kSeconds, {{0, 1}, {3.6, 0.45}});
  const Signal shape = Curve(kSeconds, {{0, 0}, {0.3, 1}, {2.8, 0.8}, {3.6, 0}});
  const Signal body = (0.55 * Unit(drone) + 0.05 * whine + 0.3 * Unit(tyres)) * shape;
  return Room(random, Sound{.channels = {body, body}}, 0.25, 0.12);
}

const RecipeRegistration kCarSlow({.name = "sfx/heavy_rain/car_slow", .lufs = -26, .make = CarSlow});

}  // namespace
}  // namespace sound_baker
