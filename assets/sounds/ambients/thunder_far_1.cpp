// Thunder far away, heard from the road: no crack, only a long low roll that swells twice and wanders off.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ThunderFar1(Random& random) {
  static constexpr ThunderRoll kRolls[] = {
      {0, 0.7, 4, 260, 0.5, -0.3}, {1.2, 1, 5, 200, 0.7, 0.2}, {2.8, 0.6, 5, 150, 0.9, 0.5}};
  return Room(random, ThunderRolls(random, kRolls), 3, 0.6);
}

const RecipeRegistration kThunderFar1({.name = "ambients/thunder_far_1", .lufs = -28, .make = ThunderFar1});

}  // namespace
}  // namespace sound_baker
