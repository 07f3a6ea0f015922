// A cupboard door or a drawer pushed shut: a firm wooden knock as it meets the frame, and the catch
// snapping home.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound DoorClose(Random& random) {
  const Signal frame = Wood(random, 200, 0.25);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.15 * Swish(random, 0.12, 300, 900) * Hump(0.12, 0.8)});
  parts.push_back({0.11, 0.9 * Knock(random, frame, 2600)});
  parts.push_back({0.13, 0.3 * Unit(Coin(random, 3400, 0.03))});
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kDoorClose({.name = "sfx/kitchen/door_close", .lufs = -22, .make = DoorClose});

}  // namespace
}  // namespace sound_baker
