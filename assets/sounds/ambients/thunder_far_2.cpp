// Thunder far away, heard from the road: no crack, only a heavy grumble that builds slowly and fades to one
// side.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ThunderFar2(Random& random) {
  static constexpr ThunderRoll kRolls[] = {{0, 0.5, 3, 220, 1.2, 0.4},
                                           {0.9, 1, 6, 240, 1.0, 0.6},
                                           {2.2, 0.8, 5, 170, 0.8, 0.1},
                                           {3.6, 0.4, 4, 130, 1.0, -0.4}};
  return Room(random, ThunderRolls(random, kRolls), 3, 0.6);
}

const RecipeRegistration kThunderFar2({.name = "ambients/thunder_far_2", .lufs = -28, .make = ThunderFar2});

}  // namespace
}  // namespace sound_baker
