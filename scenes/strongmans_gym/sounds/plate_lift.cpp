// An iron plate drawn a hand's breadth out along its sleeve: the rub of iron on steel, and a small tick
// where its hole knocks the bar.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PlateLift(Random& random) {
  const Signal rub = Band(Noise(random, 0.16, 900, 5200), 800, 5600) * Hump(0.16, 0.35);
  const Signal sleeve =
      Ring({{random.Uniform(1450, 1550), 0.12, 1}, {random.Uniform(3300, 3500), 0.06, 0.4}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * rub});
  parts.push_back({0.12, 0.45 * Knock(random, sleeve, 6000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.15));
}

const RecipeRegistration kPlateLift({.name = "sfx/strongmans_gym/plate_lift",
                                     .lufs = -22,
                                     .make = PlateLift});

}  // namespace
}  // namespace sound_baker
