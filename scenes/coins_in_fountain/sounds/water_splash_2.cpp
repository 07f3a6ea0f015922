// The lens swept quickly through the fountain's water: a rush of broken water and the drops falling back.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterSplash2(Random& random) {
  return Mono(Room(random, Splash(random, 0.9, 0.8), 0.5, 0.18));
}

const RecipeRegistration kWaterSplash2({.name = "sfx/coins_in_fountain/water_splash_2",
                                        .lufs = -22,
                                        .make = WaterSplash2});

}  // namespace
}  // namespace sound_baker
