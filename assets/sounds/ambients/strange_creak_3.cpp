// A floorboard in the next room: weighed down, and let up again a moment later.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound StrangeCreak3(Random& random) {
  std::vector<At<Signal>> steps;
  steps.push_back({0, Creak(random, 0.5, 40, 220, 190)});
  steps.push_back({0.75, 0.7 * Creak(random, 0.4, 50, 260, 210)});
  return Pan(Room(random, Mix(steps), 1.5, 0.45), 0.4);
}

const RecipeRegistration kStrangeCreak3({.name = "ambients/strange_creak_3",
                                         .lufs = -27,
                                         .make = StrangeCreak3});

}  // namespace
}  // namespace sound_baker
