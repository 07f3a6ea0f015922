// The second, longer plank tipped off the cannon: it swings over, one end strikes first and then the
// other, and it rocks still on the boards.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Plank2(Random& random) {
  const Signal board = Wood(random, 120, 0.35);
  const Signal end = Wood(random, 210, 0.2);
  const Signal air = Swish(random, 0.28, 500, 1600) * Hump(0.28, 0.7);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.15 * Unit(air)});
  parts.push_back({0.28, 0.8 * Knock(random, end, 3200)});
  parts.push_back({0.36, Knock(random, board, 2600)});
  parts.push_back({0.52, 0.3 * Knock(random, end, 2000)});
  parts.push_back({0.62, 0.2 * Knock(random, board, 1600)});
  parts.push_back({0.7, 0.1 * Knock(random, end, 1500)});
  return Mono(Room(random, Mix(parts), 1, 0.3));
}

const RecipeRegistration kPlank2({.name = "sfx/warehouse/plank_2", .lufs = -22, .make = Plank2});

}  // namespace
}  // namespace sound_baker
