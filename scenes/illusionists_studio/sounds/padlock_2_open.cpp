// The steel padlock on the trunk's chains opens: a smaller, brighter lock.
#include "padlock.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Padlock2Open(Random& random) {
  return PadlockOpen(random,
                     {.click = 3600,
                      .body = {{910, 0.3, 1}, {2240, 0.22, 0.55}, {3870, 0.15, 0.3}, {5600, 0.08, 0.15}},
                      .snap = 3600});
}

const RecipeRegistration kPadlock2Open({.name = "sfx/illusionists_studio/padlock_2_open",
                                        .lufs = -22,
                                        .make = Padlock2Open});

}  // namespace
}  // namespace sound_baker
