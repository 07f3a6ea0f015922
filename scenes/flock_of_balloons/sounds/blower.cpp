// The leaf blower running, a 4 s loop: the rush of air through its nozzle, the whine of the fan behind it
// and the motor's hum, each wavering a little as the hand moves.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4;

Sound Blower(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.3, 0.3}) {
    const Signal rush = 0.05 * Noise(random, kSeconds, 350, 5200, 2) * Wander(random, kSeconds, 3, 0.25);
    const Signal hiss = 0.012 * Noise(random, kSeconds, 5000, 11000, 2) * Wander(random, kSeconds, 5, 0.3);
    parts.push_back({0, Pan(rush + hiss, side)});
  }
  const Signal motor = Buzz(Curve(kSeconds, {{0, 148}, {kSeconds, 148}}), 10, 1.6);
  const Signal fan = Sine(Curve(kSeconds, {{0, 1184}, {kSeconds, 1184}}));
  const Signal wobble = Wander(random, kSeconds, 2, 0.2);
  parts.push_back({0, Pan(0.05 * motor * wobble + 0.008 * fan * wobble, 0)});
  return Fold(Room(random, Mix(parts), 0.4, 0.15), kSeconds);
}

const RecipeRegistration kBlower(
    {.name = "sfx/flock_of_balloons/blower", .lufs = -22, .loop = true, .make = Blower});

}  // namespace
}  // namespace sound_baker
