// A dart thrown at the board, the first dart: a clean, quick flight.
#include "darts.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Darts1(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, locker_room::DartHit(random, 1.0, 0.16)});
  // The point's thud is sharp: rounded off, the flight and the quiver carry the sound.
  return SoftClip(Mono(Room(random, Mix(parts), 0.35, 0.14)), 2.5);
}

const RecipeRegistration kDarts1({.name = "sfx/locker_room/darts_1", .lufs = -22, .make = Darts1});

}  // namespace
}  // namespace sound_baker
