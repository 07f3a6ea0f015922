// The closet door pushed shut: a short creak, the soft thump of the door on its frame, the latch falling in.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ClosetClose(Random& random) {
  const Signal frame = Wood(random, 140, 0.14);
  const Signal latch = Coin(random, 2100, 0.06);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.3 * Creak(random, 0.25, 60, 150, 300)});
  parts.push_back({0.26, Knock(random, frame, 1800)});
  parts.push_back({0.3, 0.25 * Unit(latch)});
  return Mono(Room(random, Mix(parts), 0.35, 0.15));
}

const RecipeRegistration kClosetClose({.name = "sfx/souvenir_wagon/closet_close",
                                       .lufs = -22,
                                       .make = ClosetClose});

}  // namespace
}  // namespace sound_baker
