// The lens swept quickly through the fountain's water: a rush of broken water and the drops falling back.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterSplash4(Random& random) {
  return Mono(Room(random, Splash(random, 1.0, 1.0), 0.5, 0.18));
}

const RecipeRegistration kWaterSplash4({.name = "sfx/coins_in_fountain/water_splash_4",
                                        .lufs = -22,
                                        .make = WaterSplash4});

}  // namespace
}  // namespace sound_baker
