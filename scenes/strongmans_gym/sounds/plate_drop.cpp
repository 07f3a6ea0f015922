// A cast-iron plate slid home on the barbell or the stand: a short scrape along the steel sleeve, then a
// heavy clank as it meets the plate or the collar inside it, ringing low and dying fast in the iron.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PlateDrop(Random& random) {
  const Signal scrape = Band(Noise(random, 0.09, 1800, 6500), 1500, 7000) * Hump(0.09, 0.7);
  const Signal iron = Ring({{random.Uniform(215, 240), 0.5, 1},
                            {random.Uniform(560, 600), 0.3, 0.55},
                            {random.Uniform(1130, 1190), 0.18, 0.35},
                            {random.Uniform(2350, 2500), 0.08, 0.2}});
  const Signal floor = Wood(random, 95, 0.2);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.08 * scrape});
  parts.push_back({0.085, 0.9 * Knock(random, iron, 4200)});
  parts.push_back({0.085, 0.35 * Coin(random, 1700, 0.25)});
  parts.push_back({0.09, 0.4 * Knock(random, floor, 900)});
  return Mono(Room(random, Mix(parts), 0.45, 0.18));
}

const RecipeRegistration kPlateDrop({.name = "sfx/strongmans_gym/plate_drop",
                                     .lufs = -22,
                                     .make = PlateDrop});

}  // namespace
}  // namespace sound_baker
