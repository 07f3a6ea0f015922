// A coin taken off the basin's floor knocks the coin beside it against the tiles: short, dull clinks, as
// metal sounds under water.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound CoinClatter3(Random& random) {
  return Mono(Room(random, Clatter(random, 2, 1.12), 0.3, 0.12));
}

const RecipeRegistration kCoinClatter3({.name = "sfx/coins_in_fountain/coin_clatter_3",
                                        .lufs = -22,
                                        .make = CoinClatter3});

}  // namespace
}  // namespace sound_baker
