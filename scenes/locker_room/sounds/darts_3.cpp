// A dart thrown at the board, the third dart, thrown hard, strikes lower and rattles the board on its nail.
#include "darts.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Darts3(Random& random) {
  std::vector<At<Signal>> parts;
  parts.push_back({0, locker_room::DartHit(random, 0.94, 0.14)});
  // The board knocks against the locker doors behind it.
  parts.push_back({0.19, 0.35 * Knock(random, Wood(random, 190, 0.08), 2400)});
  parts.push_back({0.27, 0.2 * Knock(random, Wood(random, 190, 0.08), 2000)});
  // The point's thud is sharp: rounded off, the flight and the quiver carry the sound.
  return SoftClip(Mono(Room(random, Mix(parts), 0.35, 0.14)), 2.5);
}

const RecipeRegistration kDarts3({.name = "sfx/locker_room/darts_3", .lufs = -22, .make = Darts3});

}  // namespace
}  // namespace sound_baker
