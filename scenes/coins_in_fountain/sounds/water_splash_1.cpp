// The lens swept quickly through the fountain's water: a rush of broken water and the drops falling back.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterSplash1(Random& random) {
  return Mono(Room(random, Splash(random, 0.7, 0.5), 0.5, 0.18));
}

const RecipeRegistration kWaterSplash1({.name = "sfx/coins_in_fountain/water_splash_1",
                                        .lufs = -22,
                                        .make = WaterSplash1});

}  // namespace
}  // namespace sound_baker
