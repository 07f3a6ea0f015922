// A glow ball charged: the charger's hum rises under the ball as it fills, a faint crackle runs through the
// glass, and the ball wakes with a soft, bright double chime that lingers in the dark room.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Charge(Random& random) {
  constexpr double kRise = 0.7;
  std::vector<At<Signal>> parts;
  const Signal pitch = Curve(kRise, {{0, 110}, {kRise, 440}});
  parts.push_back({0, 0.16 * Buzz(pitch, 8, 1.4) * Curve(kRise, {{0, 0}, {0.15, 1}, {0.6, 1}, {kRise, 0}})});
  const Signal crackle = Noise(random, kRise, 2500, 7000) * Wander(random, kRise, 30, 0.9);
  parts.push_back({0.1, 0.05 * crackle * Hump(kRise, 0.75)});
  parts.push_back({0.62, 0.5 * Bell(1568, 1.4)});
  parts.push_back({0.7, 0.35 * Bell(2349, 1.2)});
  parts.push_back({0.62, 0.12 * Sine(Signal(Frames(1.2), 784)) * Decay(1.2, 0.05)});
  return Pan(Room(random, Mix(parts), 1.2, 0.3), 0);
}

const RecipeRegistration kCharge({.name = "sfx/jugglers_room/charge", .lufs = -22, .make = Charge});

}  // namespace
}  // namespace sound_baker
