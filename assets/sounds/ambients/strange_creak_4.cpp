// A deep groan of old timber settling, so slow that its slips can almost be counted.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound StrangeCreak4(Random& random) {
  return Pan(Room(random, Creak(random, 2.6, 9, 60, 85), 1.5, 0.45), -0.1);
}

const RecipeRegistration kStrangeCreak4({.name = "ambients/strange_creak_4",
                                         .lufs = -27,
                                         .make = StrangeCreak4});

}  // namespace
}  // namespace sound_baker
