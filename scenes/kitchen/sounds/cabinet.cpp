// A painted wooden cupboard door opening: the brass catch lets go with a click, the hinge creaks, and the
// door's panel knocks softly against its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Cabinet(Random& random) {
  const Signal door = Wood(random, 240, 0.3);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.35 * Unit(Coin(random, 3000, 0.03))});
  parts.push_back({0.05, 0.3 * Creak(random, 0.32, 120, 380, 700)});
  parts.push_back({0.4, 0.6 * Knock(random, door, 2200)});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kCabinet({.name = "sfx/kitchen/cabinet", .lufs = -22, .make = Cabinet});

}  // namespace
}  // namespace sound_baker
