// A coin taken off the basin's floor knocks three coins beside it against the tiles: short, dull clinks, as
// metal sounds under water.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound CoinClatter5(Random& random) {
  return Mono(Room(random, Clatter(random, 4, 1.05), 0.3, 0.12));
}

const RecipeRegistration kCoinClatter5({.name = "sfx/coins_in_fountain/coin_clatter_5",
                                        .lufs = -22,
                                        .make = CoinClatter5});

}  // namespace
}  // namespace sound_baker
