// Thunder after the lightning over the menu's night, a few kilometres off: one deep boom that rolls on for
// long, to the right, with no sharp crack.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Thunder2(Random& random) {
  static constexpr ThunderRoll kRolls[] = {{0, 0.4, 0.9, 1100, 0.04, 0.3},
                                           {0.05, 1, 6, 380, 0.1, 0.2},
                                           {1.6, 0.6, 5, 220, 0.4, 0.6},
                                           {3.2, 0.35, 4, 150, 0.6, 0.4}};
  // A soft clip gives the rolls the weight of air pushed hard, as in the thunderclap.
  return Room(random, SoftClip(ThunderRolls(random, kRolls), 1.3), 3, 0.6);
}

const RecipeRegistration kThunder2({.name = "ambients/thunder_2", .lufs = -24, .make = Thunder2});

}  // namespace
}  // namespace sound_baker
