// A heavy leather volume dragged along the board and set down with a low, wooden thud.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Book4(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.2 * Swish(random, 0.34, 1200, 2400) * Hump(0.34, 0.4)});
  parts.push_back({0.32, 1.5 * Knock(random, Wood(random, 300, 0.09), 1700)});
  return Mono(Room(random, Mix(parts), 0.3, 0.14));
}

const RecipeRegistration kBook4({.name = "sfx/bosss_office/book_4", .lufs = -22, .make = Book4});

}  // namespace
}  // namespace sound_baker
