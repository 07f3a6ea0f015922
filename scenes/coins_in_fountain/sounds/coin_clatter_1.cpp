// A coin taken off the basin's floor knocks two coins beside it against the tiles: short, dull clinks, as
// metal sounds under water.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound CoinClatter1(Random& random) {
  return Mono(Room(random, Clatter(random, 3, 1.0), 0.3, 0.12));
}

const RecipeRegistration kCoinClatter1({.name = "sfx/coins_in_fountain/coin_clatter_1",
                                        .lufs = -22,
                                        .make = CoinClatter1});

}  // namespace
}  // namespace sound_baker
