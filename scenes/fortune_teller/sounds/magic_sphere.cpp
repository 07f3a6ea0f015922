// The crystal ball awake, a 12 s loop: a warm hum on a low fifth that breathes slowly, a rubbed wine-glass
// tone above it whose pitch sways, an airy shimmer, and now and then a small bright glint.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 12;

Sound MagicSphere(Random& random) {
  std::vector<At<Sound>> parts;
  // Whole numbers of cycles in the loop keep the hum and its breathing seamless before the fold.
  const Signal breath = 0.75 + 0.25 * Sine(Signal(Frames(kSeconds), 1 / kSeconds));
  const Signal hum = Sine(Signal(Frames(kSeconds), 110)) + 0.6 * Sine(Signal(Frames(kSeconds), 165)) +
                     0.25 * Sine(Signal(Frames(kSeconds), 220.5));
  parts.push_back({0, Pan(0.2 * hum * breath, 0)});
  for (const auto& [hertz, side] : {std::pair{880.0, -0.4}, std::pair{1320.0, 0.4}}) {
    const Signal sway = hertz * (1 + 0.003 * Sine(Signal(Frames(kSeconds), 3 / kSeconds)));
    parts.push_back({0, Pan(0.07 * Sine(sway) * breath, side)});
  }
  parts.push_back({0, Pan(0.008 * Noise(random, kSeconds, 3000, 8000, 4), -0.3)});
  parts.push_back({0, Pan(0.008 * Noise(random, kSeconds, 3000, 8000, 4), 0.3)});
  for (int i = 0; i < 6; ++i) {
    const double start = random.Uniform(0.2, kSeconds - 1.5);
    const double hertz = random.Uniform(2400, 4200);
    const double side = random.Uniform(-0.7, 0.7);
    parts.push_back({start, Pan(0.05 * Bell(hertz, 1.2), side)});
  }
  return Fold(Room(random, Mix(parts), 2.4, 0.4), kSeconds);
}

const RecipeRegistration kMagicSphere(
    {.name = "sfx/fortune_teller/magic_sphere", .lufs = -22, .loop = true, .make = MagicSphere});

}  // namespace
}  // namespace sound_baker
