// A dart thrown at the board, the second dart, thrown a little softer, lands higher on the board.
#include "darts.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Darts2(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, locker_room::DartHit(random, 1.07, 0.19)});
  // The point's thud is sharp: rounded off, the flight and the quiver carry the sound.
  return SoftClip(Mono(Room(random, Mix(parts), 0.35, 0.14)), 2.5);
}

const RecipeRegistration kDarts2({.name = "sfx/locker_room/darts_2", .lufs = -22, .make = Darts2});

}  // namespace
}  // namespace sound_baker
