// Rada's pendulum clock on the wall, a 4 s loop: the escapement's tick and its slightly lower tock, a beat
// a second as the pendulum swings, each a small click of brass on brass ringing in the wooden case, over the
// faint air of the trailer.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4;

// The anchor striking a tooth of the escape wheel, heard through the case.
Signal Beat(Random& random, const Signal& box, double hertz) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.8 * Knock(random, box, 5200)});
  parts.push_back({0, 0.3 * Tine(hertz, 0.09)});
  parts.push_back({0.012, 0.18 * Tine(hertz * 1.47, 0.05)});
  return Mix(parts);
}

Sound Clock(Random& random) {
  const Signal box = Wood(random, 620, 0.12);
  std::vector<At<Sound>> parts;
  // The air of the trailer: whole, so it loops as it is, and never lets a quarter second fall silent.
  parts.push_back({0, Pan(0.008 * Noise(random, kSeconds, 200, 5000, 2), 0)});
  for (int beat = 0; beat < 4; ++beat) {
    const bool tick = beat % 2 == 0;
    const double start = 0.1 + beat + random.Uniform(-0.004, 0.004);
    parts.push_back({start, Pan(Beat(random, box, tick ? 3150 : 2720), tick ? 0.06 : -0.06)});
  }
  return Fold(Room(random, Mix(parts), 0.5, 0.18), kSeconds);
}

const RecipeRegistration kClock(
    {.name = "sfx/tamers_trailer/clock", .lufs = -28, .loop = true, .make = Clock});

}  // namespace
}  // namespace sound_baker
