// The lens swept quickly through the fountain's water: a rush of broken water and the drops falling back.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterSplash3(Random& random) {
  return Mono(Room(random, Splash(random, 0.6, 0.3), 0.5, 0.18));
}

const RecipeRegistration kWaterSplash3({.name = "sfx/coins_in_fountain/water_splash_3",
                                        .lufs = -22,
                                        .make = WaterSplash3});

}  // namespace
}  // namespace sound_baker
