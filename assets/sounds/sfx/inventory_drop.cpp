// The held item let go, back to its slot in the inventory: a short swish downwards and a soft, low set-down.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound InventoryDrop(Random& random) {
  const Signal cloth = Wood(random, 140, 0.06);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.12 * Swish(random, 0.2, 4000, 400) * Hump(0.2, 0.3)});
  parts.push_back({0.16, Knock(random, cloth, 1000)});
  parts.push_back({0.16, 0.1 * Noise(random, 0.08, 300, 2500) * Decay(0.08, 0.003)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kInventoryDrop({.name = "sfx/inventory_drop", .lufs = -22, .make = InventoryDrop});

}  // namespace
}  // namespace sound_baker
