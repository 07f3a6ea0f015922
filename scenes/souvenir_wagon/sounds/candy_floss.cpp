// The candy-floss machine spinning, a 6 s loop: the motor's hum, the whirr of the pan and the soft hiss of
// sugar threads flung against the bowl.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 6;

Sound CandyFloss(Random& random) {
  const Signal steady = Curve(kSeconds, {{0, 1}});
  const Signal motor = Buzz(100 * steady, 14, 1.4) * Wander(random, kSeconds, 1.5, 0.08);
  // The pan turns about twelve times a second, so the whirr flutters at that rate.
  const Signal flutter = 0.75 + 0.25 * Sine(12 * steady);
  const Signal whirr = Noise(random, kSeconds, 400, 2500) * flutter;
  const Signal threads = Noise(random, kSeconds, 5000, 12000) * Wander(random, kSeconds, 4, 0.5);
  std::vector<At<Sound>> parts;
  parts.push_back({0, Pan(0.05 * motor, -0.1)});
  parts.push_back({0, Pan(0.06 * Unit(whirr), 0.1)});
  parts.push_back({0, Pan(0.025 * Unit(threads), 0)});
  return Fold(Room(random, Mix(parts), 0.3, 0.12), kSeconds);
}

const RecipeRegistration kCandyFloss(
    {.name = "sfx/souvenir_wagon/candy_floss", .lufs = -22, .loop = true, .make = CandyFloss});

}  // namespace
}  // namespace sound_baker
