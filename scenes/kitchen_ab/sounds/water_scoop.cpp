// The kettle dipped into the tub: a splash, the water glugging in as the air bubbles out, and the last
// drops running off its side.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WaterScoop(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Splash(random, 0.5, 0.4)});
  for (int i = 0; i < 7; ++i) {
    const double hertz = 300 + 70 * i;
    parts.push_back({0.25 + 0.11 * i, 0.35 * Drop(random, hertz)});
  }
  for (int i = 0; i < 6; ++i) {
    const double at = random.Uniform(1.1, 1.6);
    const double hertz = random.Uniform(1200, 2600);
    parts.push_back({at, 0.12 * Drop(random, hertz)});
  }
  return Mono(Room(random, Mix(parts), 0.6, 0.22));
}

const RecipeRegistration kWaterScoop({.name = "sfx/kitchen_ab/water_scoop", .lufs = -22, .make = WaterScoop});

}  // namespace
}  // namespace sound_baker
