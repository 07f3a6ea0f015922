// A volume of the chronicle slid out along the shelf, its cloth hissing on the wood, and set down with a dull
// knock.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Book1(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.2 * Swish(random, 0.22, 1800, 3400) * Hump(0.22, 0.4)});
  parts.push_back({0.2, 1.5 * Knock(random, Wood(random, 420, 0.09), 2600)});
  return Mono(Room(random, Mix(parts), 0.3, 0.14));
}

const RecipeRegistration kBook1({.name = "sfx/bosss_office/book_1", .lufs = -22, .make = Book1});

}  // namespace
}  // namespace sound_baker
