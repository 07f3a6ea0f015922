// A locker's painted steel door: the handle's latch lifts with a bright click, the hinge squeaks a little,
// and the thin door panel shivers with a tinny ring as it swings against its stop.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// A tall, narrow door of thin sheet steel: a few low panel modes and a quick, bright rim.
Signal LockerDoor() {
  return Ring({{210, 0.3, 1},
               {338, 0.26, 0.75},
               {517, 0.2, 0.55},
               {870, 0.14, 0.4},
               {1460, 0.08, 0.3},
               {2730, 0.04, 0.18}});
}

Sound LockerOpen(Random& random) {
  const Signal door = LockerDoor();
  const Signal latch = Coin(random, 3300, 0.035);
  const Signal rattle = Noise(random, 0.12, 1200, 6000) * Curve(0.12, {{0, 1}, {0.03, 0.4}, {0.12, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.4 * Unit(latch)});
  parts.push_back({0.02, 0.25 * Through(rattle, door)});
  parts.push_back({0.07, 0.22 * Creak(random, 0.26, 160, 420, 900)});
  parts.push_back({0.36, 0.8 * Knock(random, door, 3000)});
  parts.push_back({0.41, 0.18 * Unit(Coin(random, 2500, 0.05))});
  return Mono(Room(random, Mix(parts), 0.4, 0.16));
}

const RecipeRegistration kLockerOpen({.name = "sfx/locker_room/locker_open",
                                      .lufs = -22,
                                      .make = LockerOpen});

}  // namespace
}  // namespace sound_baker
