// The old television's snow, a 6 s loop: a bright hiss through a small, boxy speaker, a faint mains hum
// under it, and the crackle of a picture that will not hold.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 6;

Sound TvNoise(Random& random) {
  // The speaker: most of the hiss in the middle, a thinner edge of treble.
  const Signal hiss = Noise(random, kSeconds, 600, 7000) + 0.35 * Noise(random, kSeconds, 7000, 12000);
  const Signal breathing = Wander(random, kSeconds, 3, 0.25);
  const Signal hum = 0.05 * Buzz(Curve(kSeconds, {{0, 100}}), 6, 1.4);
  std::vector<At<Signal>> crackle;
  for (int i = 0; i < 40; ++i) {
    const double at = random.Uniform(0, kSeconds - 0.02);
    const double level = random.Uniform(0.2, 0.7);
    crackle.push_back({at, level * Noise(random, 0.012, 1500, 9000) * Decay(0.012)});
  }
  const Signal pops = Mix(crackle);
  Signal snow = 0.3 * hiss * breathing + hum;
  for (std::size_t i = 0; i < pops.size() && i < snow.size(); ++i) snow[i] += pops[i];
  return Fold(Room(random, Mono(snow), 0.4, 0.15), kSeconds);
}

const RecipeRegistration kTvNoise(
    {.name = "sfx/locker_room_ab/tv_noise", .lufs = -24, .loop = true, .make = TvNoise});

}  // namespace
}  // namespace sound_baker
