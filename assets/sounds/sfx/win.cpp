// The reward of a find in the living circus: two quick grace bells, a bright chord of three, and a sprinkle
// of tiny bells that falls after it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Win(Random& random) {
  std::vector<At<Signal>> bells;
  bells.push_back({0, 0.5 * Bell(1568, 0.4)});
  bells.push_back({0.05, 0.6 * Bell(2093, 0.4)});
  for (const double hertz : {1046.5, 1318.5, 1568.0}) bells.push_back({0.11, 0.55 * Bell(hertz, 1.3)});
  for (int i = 0; i < 14; ++i) {
    const double start = 0.14 + 0.04 * i + random.Uniform(0, 0.03);
    const double hertz = random.Uniform(3500, 7500);
    bells.push_back({start, 0.25 * (1 - i / 16.0) * Bell(hertz, 0.3)});
  }
  return Mono(Room(random, Mix(bells), 1.1, 0.3));
}

const RecipeRegistration kWin({.name = "sfx/win", .lufs = -19, .make = Win});

}  // namespace
}  // namespace sound_baker
