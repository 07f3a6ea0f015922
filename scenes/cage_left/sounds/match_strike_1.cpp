// A match struck: it catches at the first scrape.
#include "match.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound MatchStrike1(Random& random) {
  return cage_left::MatchStrike(random, 1, 0.4);
}

const RecipeRegistration kMatchStrike1({.name = "sfx/cage_left/match_strike_1",
                                        .lufs = -22,
                                        .make = MatchStrike1});

}  // namespace
}  // namespace sound_baker
