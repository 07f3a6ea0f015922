// The old car on the wet road uphill, heard from the driver's seat: the engine's low drone through the
// floor, the tyres hissing through water and the spray drumming under the wings, swaying on the bends.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 10;

Sound CarMove(Random& random) {
  // Four cylinders at about 1100 turns a minute: a firing drone near 37 Hz that wanders with the road.
  const Signal revs =
      Curve(kSeconds, {{0, 35}, {3, 38}, {6, 36.5}, {10, 37.5}}) * Wander(random, kSeconds, 0.7, 0.02);
  const Signal drone = Band(Buzz(revs, 12, 1.1), 30, 420);
  const Signal rumble = Noise(random, kSeconds, 40, 180) * Wander(random, kSeconds, 3, 0.3);
  // Tyres through standing water: a broad hiss, and a brighter spray that comes and goes in the puddles.
  const Signal tyres = Noise(random, kSeconds, 250, 2200) * Wander(random, kSeconds, 0.9, 0.25);
  const Signal spray = Noise(random, kSeconds, 1800, 7000) * Wander(random, kSeconds, 1.6, 0.5);
  const Signal swell = Curve(kSeconds, {{0, 0}, {1.2, 1}, {8.2, 1}, {10, 0}});
  const Signal body =
      (0.5 * Unit(drone) + 0.22 * Unit(rumble) + 0.3 * Unit(tyres) + 0.1 * Unit(spray)) * swell;
  const Signal sway = Wander(random, kSeconds, 0.25, 0.15);
  return Room(random, Sound{.channels = {body * sway, body}}, 0.25, 0.12);
}

const RecipeRegistration kCarMove({.name = "sfx/heavy_rain/car_move", .lufs = -25, .make = CarMove});

}  // namespace
}  // namespace sound_baker
