// The crowbar breaks a wire knot: a short, sharp wrench.
#include "sound_baker/recipe.h"
#include "wire_knot.h"

namespace sound_baker {
namespace {

Sound WireScratch1(Random& random) {
  return cage_right::WireKnot(random, 1.0, 0.45);
}

const RecipeRegistration kWireScratch1({.name = "sfx/cage_right/wire_scratch_1",
                                        .lufs = -22,
                                        .make = WireScratch1});

}  // namespace
}  // namespace sound_baker
