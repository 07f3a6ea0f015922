// The lens swept quickly through the fountain's water: a rush of broken water and the drops falling back.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterSplash5(Random& random) {
  return Mono(Room(random, Splash(random, 0.8, 0.6), 0.5, 0.18));
}

const RecipeRegistration kWaterSplash5({.name = "sfx/coins_in_fountain/water_splash_5",
                                        .lufs = -22,
                                        .make = WaterSplash5});

}  // namespace
}  // namespace sound_baker
