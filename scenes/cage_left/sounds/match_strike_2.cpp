// A match struck: the damp head scrapes twice before it flares.
#include "match.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound MatchStrike2(Random& random) {
  return cage_left::MatchStrike(random, 2, 0.5);
}

const RecipeRegistration kMatchStrike2({.name = "sfx/cage_left/match_strike_2",
                                        .lufs = -22,
                                        .make = MatchStrike2});

}  // namespace
}  // namespace sound_baker
