// The bowling ball thrown through the boarded window: a splintering crash as the boards burst, splinters
// rattling down, two loose boards falling after, and the ball thudding onto the earth outside.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound PlanksBroke(Random& random) {
  const Signal board = Wood(random, 130, 0.3);
  const Signal thin = Wood(random, 340, 0.12);
  const Signal crash = Noise(random, 0.25, 400, 9000) * Curve(0.25, {{0, 1}, {0.03, 0.7}, {0.25, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, Knock(random, board, 6000)});
  parts.push_back({0, 0.7 * Through(crash, thin)});
  parts.push_back({0.01, 0.5 * Unit(crash)});
  for (int i = 0; i < 7; ++i) parts.push_back({0.12 + 0.05 * i, 0.2 * Knock(random, thin, 6000)});
  parts.push_back({0.55, 0.6 * Knock(random, board, 2600)});
  parts.push_back({0.72, 0.45 * Knock(random, board, 2200)});
  parts.push_back({0.95, 0.35 * Unit(Noise(random, 0.3, 40, 300) * Decay(0.3))});
  return Mono(Room(random, Mix(parts), 1.2, 0.35));
}

const RecipeRegistration kPlanksBroke({.name = "sfx/warehouse/planks_broke",
                                       .lufs = -16,
                                       .make = PlanksBroke});

}  // namespace
}  // namespace sound_baker
