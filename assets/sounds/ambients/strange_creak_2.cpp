// A short sharp creak, high in pitch, like a door swinging a hand's breadth on a dry hinge.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound StrangeCreak2(Random& random) {
  return Pan(Room(random, Creak(random, 0.7, 60, 420, 260), 1.5, 0.45), 0.6);
}

const RecipeRegistration kStrangeCreak2({.name = "ambients/strange_creak_2",
                                         .lufs = -27,
                                         .make = StrangeCreak2});

}  // namespace
}  // namespace sound_baker
