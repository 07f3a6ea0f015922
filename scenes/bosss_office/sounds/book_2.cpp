// A thick volume drawn out quickly and stood back with a firm knock that the shelf answers.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Book2(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.2 * Swish(random, 0.14, 2400, 4200) * Hump(0.14, 0.4)});
  parts.push_back({0.13, 1.5 * Knock(random, Wood(random, 360, 0.09), 2200)});
  parts.push_back({0.19, 0.25 * Knock(random, Wood(random, 520, 0.06), 1800)});
  return Mono(Room(random, Mix(parts), 0.3, 0.14));
}

const RecipeRegistration kBook2({.name = "sfx/bosss_office/book_2", .lufs = -22, .make = Book2});

}  // namespace
}  // namespace sound_baker
