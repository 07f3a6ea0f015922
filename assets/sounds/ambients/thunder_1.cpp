// Thunder after the lightning over the menu's night, a few kilometres off: a tearing roll that breaks into
// two heavy rumbles and wanders to the left, with no sharp crack.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Thunder1(Random& random) {
  static constexpr ThunderRoll kRolls[] = {{0, 0.5, 1.2, 1400, 0.03, -0.2},
                                           {0.15, 1, 4, 500, 0.15, 0},
                                           {1.1, 0.9, 5, 280, 0.3, -0.5},
                                           {2.4, 0.5, 4, 180, 0.5, -0.7}};
  // A soft clip gives the rolls the weight of air pushed hard, as in the thunderclap.
  return Room(random, SoftClip(ThunderRolls(random, kRolls), 1.3), 3, 0.6);
}

const RecipeRegistration kThunder1({.name = "ambients/thunder_1", .lufs = -24, .make = Thunder1});

}  // namespace
}  // namespace sound_baker
