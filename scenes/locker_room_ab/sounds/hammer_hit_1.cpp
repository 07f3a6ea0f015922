// The first blow of the hammer on the jammed locker: steel on thin sheet steel, the door's wide panel
// booming, and the whole row of lockers answering with a short rattle.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound HammerHit1(Random& random) {
  const Signal panel = Ring({{143, 0.9, 1},
                             {317, 0.7, 0.8},
                             {538, 0.5, 0.6},
                             {861, 0.35, 0.45},
                             {1290, 0.25, 0.35},
                             {2010, 0.12, 0.2}});
  const Signal strike = Knock(random, panel, 7000);
  const Signal rattle = Noise(random, 0.25, 600, 4000) * Curve(0.25, {{0, 0}, {0.02, 1}, {0.25, 0}});
  return Mono(Room(random, Mix({{0, strike}, {0.03, 0.12 * rattle}}), 1.1, 0.3));
}

const RecipeRegistration kHammerHit1({.name = "sfx/locker_room_ab/hammer_hit_1",
                                      .lufs = -20,
                                      .make = HammerHit1});

}  // namespace
}  // namespace sound_baker
