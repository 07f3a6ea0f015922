// A piece pressed home: a firm snap of card into card on the table, and the small knock of the table under
// it.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound JigsawPiecePlace(Random& random) {
  const Signal card = Wood(random, 700, 0.02);
  const Signal table = Wood(random, 190, 0.09);
  std::vector<At<Signal>> parts;
  parts.push_back({0, Knock(random, card, 9000)});
  parts.push_back({0.004, 0.6 * Knock(random, table, 2500)});
  parts.push_back({0.03, 0.3 * Knock(random, card, 7000)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kJigsawPiecePlace({.name = "sfx/puzzle/jigsawpiece_place",
                                            .lufs = -24,
                                            .make = JigsawPiecePlace});

}  // namespace
}  // namespace sound_baker
