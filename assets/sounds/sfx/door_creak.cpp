// A door swung slowly open: stick-slip friction in the hinge, speeding up and slowing down, heard through the
// door's wood and the hinge's metal.
#include <cmath>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound DoorCreak(Random& random) {
  const Signal rate = Curve(1.9, {{0, 18},
                                  {0.3, 55},
                                  {0.5, 170},
                                  {0.85, 260},
                                  {0.9, 390},
                                  {1.2, 340},
                                  {1.3, 150},
                                  {1.6, 60},
                                  {1.9, 16}}) *
                      Wander(random, 1.9, 7, 0.05);
  const Signal push = Curve(1.9, {{0, 0.6}, {0.3, 1}, {1.2, 0.8}, {1.7, 0.9}, {1.9, 0.3}});
  const Signal slips = Slips(random, rate, 0.015) * push;
  const Signal friction = Band(
      slips * Wander(random, 1.9, 12, 0.2) / Map(rate, [](double r) { return std::pow(r, 0.3); }), 150, 6000);
  const Signal hinge = Ring({{880, 0.05, 1}, {1430, 0.04, 0.8}, {2270, 0.03, 0.6}, {3350, 0.02, 0.3}});
  const Signal door = Wood(random, 170, 0.09);
  Signal creak = Mix({{0, Through(friction, door)}, {0, 0.6 * Through(friction, hinge)}});
  return Mono(Room(random, creak, 0.7, 0.25));
}

const RecipeRegistration kDoorCreak({.name = "sfx/door_creak", .lufs = -22, .make = DoorCreak});

}  // namespace
}  // namespace sound_baker
