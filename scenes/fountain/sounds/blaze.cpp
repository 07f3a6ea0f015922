// A statue marked: a small bright chime, two bells a fifth apart, as if the stone answered.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Blaze(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Bell(1568, 1.2)});
  parts.push_back({0.07, 0.35 * Bell(2349, 1)});
  parts.push_back({0, 0.15 * Tine(3136, 0.6)});
  return Mono(Room(random, Mix(parts), 0.8, 0.25));
}

const RecipeRegistration kBlaze({.name = "sfx/fountain/blaze", .lufs = -22, .make = Blaze});

}  // namespace
}  // namespace sound_baker
