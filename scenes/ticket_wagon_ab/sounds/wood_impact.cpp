// The planks over the ticket hatch knocked down: the crack of old nails letting go, then three boards
// clattering onto the wet ground one after another, the last one rocking still.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WoodImpact(Random& random) {
  const Signal board = Wood(random, 140, 0.22);
  const Signal thin = Wood(random, 260, 0.12);
  const Signal crack = Noise(random, 0.08, 900, 7000) * Curve(0.08, {{0, 1}, {0.02, 0.5}, {0.08, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Through(crack, thin)});
  parts.push_back({0.01, 0.5 * Knock(random, thin, 4000)});
  parts.push_back({0.32, Knock(random, board, 2600)});
  parts.push_back({0.41, 0.45 * Knock(random, thin, 3000)});
  parts.push_back({0.55, 0.85 * Knock(random, board, 2200)});
  parts.push_back({0.74, 0.7 * Knock(random, board, 2400)});
  parts.push_back({0.83, 0.35 * Knock(random, thin, 2000)});
  parts.push_back({0.9, 0.2 * Knock(random, thin, 1800)});
  return Mono(Room(random, Mix(parts), 0.9, 0.3));
}

const RecipeRegistration kWoodImpact({.name = "sfx/ticket_wagon_ab/wood_impact",
                                      .lufs = -19,
                                      .make = WoodImpact});

}  // namespace
}  // namespace sound_baker
