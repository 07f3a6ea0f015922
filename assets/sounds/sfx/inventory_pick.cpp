// An item taken in hand from the inventory: a quick swish up out of the bag, and the soft thump of the hand
// closing on it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound InventoryPick(Random& random) {
  const Signal bag = Wood(random, 190, 0.05);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.12 * Swish(random, 0.22, 500, 5000) * Hump(0.22, 0.75)});
  parts.push_back({0.2, Knock(random, bag, 1400)});
  parts.push_back({0.2, 0.12 * Noise(random, 0.06, 800, 5000) * Decay(0.06, 0.002)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kInventoryPick({.name = "sfx/inventory_pick", .lufs = -22, .make = InventoryPick});

}  // namespace
}  // namespace sound_baker
