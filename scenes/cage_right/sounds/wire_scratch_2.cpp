// The crowbar breaks a wire knot: a longer, lower pull before the wire gives.
#include "sound_baker/recipe.h"
#include "wire_knot.h"

namespace sound_baker {
namespace {

Sound WireScratch2(Random& random) {
  return cage_right::WireKnot(random, 0.82, 0.7);
}

const RecipeRegistration kWireScratch2({.name = "sfx/cage_right/wire_scratch_2",
                                        .lufs = -22,
                                        .make = WireScratch2});

}  // namespace
}  // namespace sound_baker
