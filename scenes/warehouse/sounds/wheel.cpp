// The wagon wheel rolled off the hydrant: its iron tyre grinds over the warehouse boards, each spoke's
// turn bumping on the gaps, then it topples flat with a wooden thud and the tyre rings.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Wheel(Random& random) {
  const Signal tyre = Ring({{310, 0.5, 1}, {840, 0.35, 0.5}, {1720, 0.2, 0.3}, {3100, 0.1, 0.15}});
  const Signal body = Wood(random, 110, 0.35);
  const Signal grind = Noise(random, 1.1, 90, 900) * Curve(1.1, {{0, 0}, {0.15, 0.8}, {0.8, 1}, {1.1, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.35 * Through(grind, body)});
  for (int i = 0; i < 6; ++i) parts.push_back({0.1 + 0.16 * i, 0.25 * Knock(random, body, 1400)});
  parts.push_back({1.12, Knock(random, body, 2400)});
  parts.push_back({1.13, 0.35 * Knock(random, tyre, 5000)});
  parts.push_back({1.31, 0.4 * Knock(random, body, 1800)});
  parts.push_back({1.4, 0.12 * Knock(random, tyre, 4000)});
  return Mono(Room(random, Mix(parts), 1.1, 0.3));
}

const RecipeRegistration kWheel({.name = "sfx/warehouse/wheel", .lufs = -22, .make = Wheel});

}  // namespace
}  // namespace sound_baker
