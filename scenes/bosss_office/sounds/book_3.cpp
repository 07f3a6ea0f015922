// A slim volume lifted out, the pages riffling once, and laid in its place with a light tap.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Book3(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.2 * Swish(random, 0.3, 3000, 5200) * Hump(0.3, 0.4)});
  parts.push_back({0.28, 1.5 * Knock(random, Wood(random, 560, 0.09), 3400)});
  parts.push_back({0.05, 0.2 * Swish(random, 0.08, 5200, 6800) * Hump(0.08, 0.2)});
  return Mono(Room(random, Mix(parts), 0.3, 0.14));
}

const RecipeRegistration kBook3({.name = "sfx/bosss_office/book_3", .lufs = -22, .make = Book3});

}  // namespace
}  // namespace sound_baker
