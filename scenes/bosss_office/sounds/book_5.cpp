// A volume pulled out, tipped against its neighbour with a small knock, then pushed home.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Book5(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.2 * Swish(random, 0.18, 2000, 3800) * Hump(0.18, 0.4)});
  parts.push_back({0.16, 1.5 * Knock(random, Wood(random, 460, 0.09), 2800)});
  parts.push_back({0.07, 0.3 * Knock(random, Wood(random, 640, 0.05), 3000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.14));
}

const RecipeRegistration kBook5({.name = "sfx/bosss_office/book_5", .lufs = -22, .make = Book5});

}  // namespace
}  // namespace sound_baker
