// A cardboard piece lifted from the table: a short dry scrape of card on card and the tick of it coming free.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound JigsawPiecePickup(Random& random) {
  const Signal card = Wood(random, 520, 0.025);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Noise(random, 0.07, 1200, 6000, 3) * Hump(0.07, 0.3)});
  parts.push_back({0.06, Knock(random, card, 6000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kJigsawPiecePickup({.name = "sfx/puzzle/jigsawpiece_pickup",
                                             .lufs = -24,
                                             .make = JigsawPiecePickup});

}  // namespace
}  // namespace sound_baker
