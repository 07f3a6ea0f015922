// The reward for a found object: four bells on G C E G, the outline of the waltz theme.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Pickup(Random& random) {
  static constexpr double kNotes[] = {784, 1046.5, 1318.5, 1568};
  std::vector<At<Signal>> bells;
  for (int i = 0; i < 4; ++i) bells.push_back({0.065 * i, (0.7 + 0.1 * i) * Bell(kNotes[i], 1.2)});
  return Mono(Room(random, Mix(bells), 1.2, 0.3));
}

const RecipeRegistration kPickup({.name = "sfx/pickup", .lufs = -19, .make = Pickup});

}  // namespace
}  // namespace sound_baker
