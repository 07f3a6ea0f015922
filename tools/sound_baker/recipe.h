#pragma once

#include <string_view>
#include <vector>

#include "sound_baker/random.h"
#include "sound_baker/signal.h"

namespace sound_baker {

// An effect or ambience made by code: its sound name ("sfx/drawer"), the loudness it is mastered to, and
// whether it loops. `make` draws only on the stream it is given, which is seeded by the name.
struct Recipe {
  std::string_view name;
  double lufs;
  bool loop = false;
  Sound (*make)(Random& random);
};

// Each recipe file registers its recipe with a file-level constant of this type.
class RecipeRegistration {
 public:
  explicit RecipeRegistration(const Recipe& recipe);
};

const std::vector<Recipe>& AllRecipes();
const Recipe* FindRecipe(std::string_view name);

}  // namespace sound_baker
