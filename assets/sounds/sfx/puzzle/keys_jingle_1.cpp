// A bunch of keys hung on its hook: the ring swings and the keys clink together three times.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound KeysJingle1(Random& random) {
  return Mono(Room(random, Keys(random, 3, 0.35), 0.4, 0.15));
}

const RecipeRegistration kKeysJingle1({.name = "sfx/puzzle/keys_jingle_1", .lufs = -22, .make = KeysJingle1});

}  // namespace
}  // namespace sound_baker
