// The second blow: the door is dented now and rings lower and shorter, the lock's bolt clanking in its
// catch.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound HammerHit2(Random& random) {
  const Signal panel = Ring({{121, 0.6, 1},
                             {288, 0.45, 0.8},
                             {497, 0.3, 0.55},
                             {802, 0.22, 0.4},
                             {1210, 0.15, 0.3},
                             {1900, 0.08, 0.15}});
  const Signal strike = Knock(random, panel, 6000);
  const Signal bolt = Ring({{1850, 0.08, 1}, {3100, 0.05, 0.5}, {4600, 0.03, 0.3}});
  const Signal rattle = Noise(random, 0.3, 500, 3500) * Curve(0.3, {{0, 0}, {0.02, 1}, {0.3, 0}});
  return Mono(Room(
      random, Mix({{0, strike}, {0.05, 0.25 * bolt}, {0.09, 0.18 * bolt}, {0.03, 0.15 * rattle}}), 1.1, 0.3));
}

const RecipeRegistration kHammerHit2({.name = "sfx/locker_room_ab/hammer_hit_2",
                                      .lufs = -20,
                                      .make = HammerHit2});

}  // namespace
}  // namespace sound_baker
