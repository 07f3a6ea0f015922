// The ticket basket set down on the lawn: a short wicker creak and a soft knock on the grass.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound BasketClose(Random& random) {
  const Signal wicker = Wood(random, 380, 0.06);
  const Signal set = Curve(0.3, {{0, 0}, {0.1, 1}, {0.3, 0}});
  const Signal creak = Slips(random, 160 + 80 * set, 0.3) * set;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Through(creak, wicker)});
  parts.push_back({0.3, 0.7 * Knock(random, Wood(random, 120, 0.1), 900)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kBasketClose({.name = "sfx/ticket_wagon/basket_close",
                                       .lufs = -22,
                                       .make = BasketClose});

}  // namespace
}  // namespace sound_baker
