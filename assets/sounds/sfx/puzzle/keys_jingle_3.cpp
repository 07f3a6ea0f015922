// A bunch of keys hung on its hook: the ring swings and the keys clink together five times, the last softly.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound KeysJingle3(Random& random) {
  return Mono(Room(random, Keys(random, 5, 0.6), 0.4, 0.15));
}

const RecipeRegistration kKeysJingle3({.name = "sfx/puzzle/keys_jingle_3", .lufs = -22, .make = KeysJingle3});

}  // namespace
}  // namespace sound_baker
