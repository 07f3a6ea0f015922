// A tip shown in the sleeping circus: the same two notes, lower and a little flat, on a music box that has
// stood in the damp, under a hiss of air.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PromptingAbandoned(Random& random) {
  constexpr double kFlat = 0.988;
  std::vector<At<Signal>> parts;
  parts.push_back({0, Tine(587.3 * kFlat, 0.9)});
  parts.push_back({0.2, 0.9 * Tine(493.9 * kFlat, 1.1)});
  parts.push_back({0, 0.04 * Swish(random, 0.7, 400, 2000) * Hump(0.7, 0.3)});
  return Mono(Room(random, Mix(parts), 1.4, 0.4));
}

const RecipeRegistration kPromptingAbandoned({.name = "sfx/prompting_ab",
                                              .lufs = -22,
                                              .make = PromptingAbandoned});

}  // namespace
}  // namespace sound_baker
