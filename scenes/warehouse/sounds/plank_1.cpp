// The first plank pushed off the cannon: it scrapes down the barrel, slaps flat onto the boards and
// bounces once.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Plank1(Random& random) {
  const Signal board = Wood(random, 150, 0.3);
  const Signal thin = Wood(random, 290, 0.14);
  const Signal scrape =
      Noise(random, 0.3, 600, 4000) * Curve(0.3, {{0, 0}, {0.05, 0.6}, {0.25, 1}, {0.3, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Through(scrape, thin)});
  parts.push_back({0.3, Knock(random, board, 3000)});
  parts.push_back({0.31, 0.3 * Unit(Noise(random, 0.05, 1500, 6000) * Decay(0.05))});
  parts.push_back({0.47, 0.4 * Knock(random, board, 2200)});
  parts.push_back({0.56, 0.15 * Knock(random, thin, 1800)});
  return Mono(Room(random, Mix(parts), 1, 0.3));
}

const RecipeRegistration kPlank1({.name = "sfx/warehouse/plank_1", .lufs = -22, .make = Plank1});

}  // namespace
}  // namespace sound_baker
