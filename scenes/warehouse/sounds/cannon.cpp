// The old circus cannon tipped forward: its barrel creaks down on rusty trunnions, the bowling ball
// rumbles down inside the iron, drops out onto the boards with a heavy thud and rolls a little way.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Cannon(Random& random) {
  const Signal barrel = Ring({{180, 0.9, 1}, {470, 0.6, 0.6}, {1010, 0.35, 0.35}, {2230, 0.2, 0.2}});
  const Signal floor = Wood(random, 90, 0.4);
  const Signal roll = Noise(random, 0.5, 60, 500) * Curve(0.5, {{0, 0}, {0.4, 1}, {0.5, 0.6}});
  const Signal away = Noise(random, 0.7, 50, 380) * Curve(0.7, {{0, 0.7}, {0.7, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Creak(random, 0.6, 30, 140, 500)});
  parts.push_back({0.55, 0.35 * Knock(random, barrel, 2000)});
  parts.push_back({0.6, 0.45 * Through(roll, barrel)});
  parts.push_back({1.12, Knock(random, floor, 1800)});
  parts.push_back({1.12, 0.3 * Knock(random, barrel, 900)});
  parts.push_back({1.16, 0.5 * Through(away, floor)});
  return Mono(Room(random, Mix(parts), 1.2, 0.3));
}

const RecipeRegistration kCannon({.name = "sfx/warehouse/cannon", .lufs = -22, .make = Cannon});

}  // namespace
}  // namespace sound_baker
