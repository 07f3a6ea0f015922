// The locker's glazed door pushed shut: the frame taps its post, the pane rattles once, the latch catches.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound GlassClose(Random& random) {
  const Signal frame = Wood(random, 230, 0.15);
  const Signal latch = Wood(random, 1400, 0.04);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.7 * Knock(random, frame, 2200)});
  parts.push_back({0.004, 0.35 * Coin(random, 3900, 0.3)});
  parts.push_back({0.07, 0.5 * Knock(random, latch, 6000)});
  return Mono(Room(random, Mix(parts), 0.3, 0.15));
}

const RecipeRegistration kGlassClose({.name = "sfx/strongmans_gym/glass_close",
                                      .lufs = -22,
                                      .make = GlassClose});

}  // namespace
}  // namespace sound_baker
