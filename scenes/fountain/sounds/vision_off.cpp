// A vision tool switched off: the switch clicks back and the tube's hum sinks away.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 0.6;

Sound VisionOff(Random& random) {
  const Signal pitch = Curve(kSeconds, {{0, 120}, {kSeconds, 50}});
  const Signal hum = Buzz(pitch, 8, 1.8) * Curve(kSeconds, {{0, 1}, {kSeconds, 0}});
  const Signal whine =
      Sine(Curve(kSeconds, {{0, 5200}, {kSeconds, 1800}})) * Curve(kSeconds, {{0, 1}, {0.4, 0}});
  const Signal click = Knock(random, Coin(random, 2600, 0.03), 5000);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Unit(click)});
  parts.push_back({0.01, 0.22 * hum});
  parts.push_back({0.01, 0.03 * whine});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kVisionOff({.name = "sfx/fountain/vision_off", .lufs = -22, .make = VisionOff});

}  // namespace
}  // namespace sound_baker
