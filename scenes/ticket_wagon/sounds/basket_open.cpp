// Kneeling by the tipped ticket basket: the wicker creaks as it is lifted, the torn stubs rustle inside.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound BasketOpen(Random& random) {
  const Signal wicker = Wood(random, 420, 0.05);
  const Signal lift = Curve(0.7, {{0, 0}, {0.1, 0.7}, {0.4, 1}, {0.7, 0}});
  const Signal creak = Slips(random, 90 + 140 * lift, 0.3) * lift;
  const Signal stubs = Noise(random, 0.7, 2500, 10000) * Wander(random, 0.7, 30, 0.7) * lift;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Through(creak, wicker)});
  parts.push_back({0.05, 0.25 * Unit(stubs)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kBasketOpen({.name = "sfx/ticket_wagon/basket_open",
                                      .lufs = -22,
                                      .make = BasketOpen});

}  // namespace
}  // namespace sound_baker
