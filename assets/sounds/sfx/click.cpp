// The tick of a find: a small lacquered latch snapping shut.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Click(Random& random) {
  const Signal latch = Ring({{2900, 0.03, 1}, {4650, 0.02, 0.6}, {7100, 0.012, 0.4}});
  const Signal tick = Noise(random, 0.004, 1500, 12000) * Decay(0.004, 0.0002);
  return Mono(Room(random, Mix({{0, 0.6 * Through(tick, latch)}, {0, 0.5 * Unit(tick)}}), 0.25, 0.1));
}

const RecipeRegistration kClick({.name = "sfx/click", .lufs = -30, .make = Click});

}  // namespace
}  // namespace sound_baker
