/*
 * Keeps the list that registration objects fill as they are constructed, and searches it by name.
 */
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

std::vector<Recipe>& Registry() {
  // Created on first use, so registrations in other files may run in any order.
  static std::vector<Recipe> recipes;
  return recipes;
}

}  // namespace

RecipeRegistration::RecipeRegistration(const Recipe& recipe) {
  Registry().push_back(recipe);
}

const std::vector<Recipe>& AllRecipes() {
  return Registry();
}

const Recipe* FindRecipe(std::string_view name) {
  const Recipe* found = nullptr;
  for (const Recipe& recipe : Registry()) {
    if (recipe.name != name) continue;
    // The search goes on after a match to catch this.
    if (found) throw BakeError("two recipes are named " + std::string(name));
    found = &recipe;
  }
  return found;
}

}  // namespace sound_baker
