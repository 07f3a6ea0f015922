// A vision tool switched on: the click of its switch, then a small tube warming up, a hum that rises and
// settles with a thin whine above it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 0.8;

Sound VisionOn(Random& random) {
  const Signal rise = Curve(kSeconds, {{0, 0}, {0.35, 1}, {kSeconds, 1}});
  const Signal pitch = Curve(kSeconds, {{0, 70}, {0.4, 118}, {kSeconds, 120}});
  const Signal hum = Buzz(pitch, 8, 1.8) * rise * Curve(kSeconds, {{0, 1}, {0.5, 1}, {kSeconds, 0}});
  const Signal whine = Sine(Curve(kSeconds, {{0, 2400}, {0.5, 5200}, {kSeconds, 5400}})) *
                       Curve(kSeconds, {{0, 0}, {0.3, 1}, {kSeconds, 0}});
  const Signal click = Knock(random, Coin(random, 3200, 0.03), 6000);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Unit(click)});
  parts.push_back({0.02, 0.25 * hum});
  parts.push_back({0.05, 0.04 * whine});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kVisionOn({.name = "sfx/fountain/vision_on", .lufs = -22, .make = VisionOn});

}  // namespace
}  // namespace sound_baker
