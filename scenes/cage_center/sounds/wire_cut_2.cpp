// The nippers cut the lower strand of barbed wire: heavier, it sags away and rattles longer.
#include "barbed_wire.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WireCut2(Random& random) {
  return cage_center::BarbedWireCut(random, 0.86, 0.6);
}

const RecipeRegistration kWireCut2({.name = "sfx/cage_center/wire_cut_2", .lufs = -22, .make = WireCut2});

}  // namespace
}  // namespace sound_baker
