// A piece let fall back where it lay: a soft flop of card, a short slide, and it settles.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound JigsawPieceReset(Random& random) {
  const Signal card = Wood(random, 430, 0.03);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.7 * Knock(random, card, 2500)});
  parts.push_back({0.012, 0.15 * Noise(random, 0.12, 900, 5000, 3) * Hump(0.12, 0.15)});
  parts.push_back({0.14, 0.3 * Knock(random, card, 2000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.12));
}

const RecipeRegistration kJigsawPieceReset({.name = "sfx/puzzle/jigsawpiece_reset",
                                            .lufs = -24,
                                            .make = JigsawPieceReset});

}  // namespace
}  // namespace sound_baker
