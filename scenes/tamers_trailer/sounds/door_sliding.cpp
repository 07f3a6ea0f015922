// The wardrobe's sliding door running along its rail: the little wheels rumbling and rubbing in the brass
// track, the painted panel humming as it goes, and a soft wooden knock as it reaches its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kRun = 0.55;

Sound DoorSliding(Random& random) {
  const Signal panel = Wood(random, 190, 0.25);
  std::vector<At<Signal>> parts;
  const Signal wheels = Slips(random, Curve(kRun, {{0, 45}, {0.15, 95}, {0.4, 80}, {kRun, 40}}), 0.35);
  parts.push_back({0, 0.55 * Through(wheels * Hump(kRun, 0.35), panel)});
  parts.push_back({0, 0.12 * Noise(random, kRun, 300, 2400, 2) * Hump(kRun, 0.3)});
  parts.push_back({0, 0.18 * Rumble(random, kRun, 260, 0.08)});
  parts.push_back({kRun - 0.02, 0.8 * Knock(random, panel, 1500)});
  return Mono(Room(random, Mix(parts), 0.35, 0.14));
}

const RecipeRegistration kDoorSliding({.name = "sfx/tamers_trailer/door_sliding",
                                       .lufs = -22,
                                       .make = DoorSliding});

}  // namespace
}  // namespace sound_baker
