// A bunch of keys hung on its hook: the ring swings and the keys clink together four times.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound KeysJingle2(Random& random) {
  return Mono(Room(random, Keys(random, 4, 0.5), 0.4, 0.15));
}

const RecipeRegistration kKeysJingle2({.name = "sfx/puzzle/keys_jingle_2", .lufs = -22, .make = KeysJingle2});

}  // namespace
}  // namespace sound_baker
