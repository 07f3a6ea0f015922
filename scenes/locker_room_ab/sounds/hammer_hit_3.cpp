// The third blow springs the lock: a dull crunch of bent steel, the bolt snapping free, and the door
// swinging out on rusty hinges until it knocks against its neighbour.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound HammerHit3(Random& random) {
  const Signal panel =
      Ring({{104, 0.35, 1}, {251, 0.25, 0.7}, {433, 0.18, 0.5}, {720, 0.12, 0.35}, {1100, 0.08, 0.2}});
  const Signal strike = Knock(random, panel, 5000);
  const Signal snap = Ring({{2300, 0.06, 1}, {3900, 0.04, 0.6}, {5600, 0.02, 0.3}});
  const Signal hinge = Creak(random, 0.8, 30, 90, 900);
  const Signal bump = Knock(random, Ring({{160, 0.4, 1}, {370, 0.3, 0.6}, {640, 0.2, 0.4}}), 3000);
  return Mono(Room(random, Mix({{0, strike}, {0.04, 0.35 * snap}, {0.15, 0.3 * hinge}, {0.95, 0.35 * bump}}),
                   1.2, 0.3));
}

const RecipeRegistration kHammerHit3({.name = "sfx/locker_room_ab/hammer_hit_3",
                                      .lufs = -19,
                                      .make = HammerHit3});

}  // namespace
}  // namespace sound_baker
