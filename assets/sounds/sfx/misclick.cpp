// A click that finds nothing: a dull tap on felt and a small tone that droops.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Misclick(Random& random) {
  const Signal felt = Wood(random, 170, 0.06);
  const Signal droop = Sine(Curve(0.22, {{0, 330}, {0.22, 235}})) * Decay(0.22, 0.004);
  std::vector<At<Signal>> parts;
  parts.push_back({0, Knock(random, felt, 900)});
  parts.push_back({0.01, 0.35 * droop});
  return Mono(Room(random, Mix(parts), 0.3, 0.1));
}

const RecipeRegistration kMisclick({.name = "sfx/misclick", .lufs = -30, .make = Misclick});

}  // namespace
}  // namespace sound_baker
