// A heavy beam somewhere above gives way a little under its load: one long slow creak.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound StrangeCreak1(Random& random) {
  return Pan(Room(random, Creak(random, 1.8, 20, 130, 120), 1.5, 0.45), -0.4);
}

const RecipeRegistration kStrangeCreak1({.name = "ambients/strange_creak_1",
                                         .lufs = -27,
                                         .make = StrangeCreak1});

}  // namespace
}  // namespace sound_baker
