// The brass padlock on the trunk's chains opens: a warm, heavy lock.
#include "padlock.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Padlock1Open(Random& random) {
  return PadlockOpen(random, {.click = 2900,
                              .body = {{620, 0.4, 1}, {1480, 0.3, 0.6}, {2630, 0.2, 0.35}, {4100, 0.1, 0.2}},
                              .snap = 2600});
}

const RecipeRegistration kPadlock1Open({.name = "sfx/illusionists_studio/padlock_1_open",
                                        .lufs = -22,
                                        .make = Padlock1Open});

}  // namespace
}  // namespace sound_baker
