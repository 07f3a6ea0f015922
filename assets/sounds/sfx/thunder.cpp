// A thunderclap: bright cracks in the first half second, then low rolls that wander off to both sides.

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// Shapes one burst of noise between 40 Hz and the given top, so a lower top gives a darker rumble
// and a longer attack a softer start. Thunder builds both its cracks and its rolls from it.
Signal Roll(Random& random, double seconds, double high, double attack) {
  return Noise(random, seconds, 40, high) * Decay(seconds, attack) * Wander(random, seconds, 9, 0.45);
}

Sound Thunder(Random& random) {
  // The first crack is fixed at 0, so the clap starts at once; eight more fall at random within
  // 0.55 seconds.
  std::vector<double> crack_starts{0};
  for (int i = 0; i < 8; ++i) crack_starts.push_back(random.Uniform(0.02, 0.55));
  std::vector<At<Sound>> events;
  for (const double start : crack_starts) {
    const double level = random.Uniform(0.2, 0.5);
    const double seconds = random.Uniform(0.25, 0.7);
    const double high = random.Uniform(1200, 4500);
    const Signal crack = level * Roll(random, seconds, high, 0.003);
    events.push_back({start, Pan(crack, random.Uniform(-0.6, 0.6))});
  }
  struct RollShape {
    double start, level, seconds, high, attack;
  };
  // Later rolls start softer and rise more slowly; they overlap, the last running from 3.7 to 8.7
  // seconds.
  static constexpr RollShape kRolls[] = {{0.1, 1, 4, 500, 0.08},
                                         {0.4, 1, 7, 170, 0.2},
                                         {1.3, 0.7, 5, 320, 0.3},
                                         {2.5, 0.5, 5, 220, 0.4},
                                         {3.7, 0.3, 5, 140, 0.6}};
  for (const RollShape& roll : kRolls) {
    const Signal sound = roll.level * Roll(random, roll.seconds, roll.high, roll.attack);
    events.push_back({roll.start, Pan(sound, random.Uniform(-0.7, 0.7))});
  }
  // The overlapping events are summed and clipped before the room is added. There is no Mono here,
  // so the panning is kept.
  return Room(random, SoftClip(Mix(events), 1.5), 2.5, 0.6);
}

const RecipeRegistration kThunder({.name = "sfx/thunder", .lufs = -16, .make = Thunder});

}  // namespace
}  // namespace sound_baker
