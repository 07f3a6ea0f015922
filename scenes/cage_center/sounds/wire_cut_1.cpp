// The nippers cut the upper strand of barbed wire: it springs up and rattles briefly on the bars.
#include "barbed_wire.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WireCut1(Random& random) {
  return cage_center::BarbedWireCut(random, 1.0, 0.35);
}

const RecipeRegistration kWireCut1({.name = "sfx/cage_center/wire_cut_1", .lufs = -22, .make = WireCut1});

}  // namespace
}  // namespace sound_baker
