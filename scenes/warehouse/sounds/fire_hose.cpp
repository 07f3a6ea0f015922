// The fire hose's brass coupling screwed onto the hydrant: a clink of brass on brass, the thread
// ratcheting round in three turns, a firm last clunk and the canvas hose slapping down.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound FireHose(Random& random) {
  const Signal brass = Ring({{1240, 0.3, 1}, {2870, 0.2, 0.6}, {4410, 0.12, 0.4}, {6950, 0.07, 0.2}});
  const Signal pipe = Ring({{420, 0.4, 1}, {1130, 0.25, 0.5}, {2600, 0.12, 0.25}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.6 * Knock(random, brass, 8000)});
  for (int i = 0; i < 3; ++i) {
    const double at = 0.2 + 0.3 * i;
    parts.push_back({at, 0.35 * Through(Slips(random, Curve(0.22, {{0, 18}, {0.22, 34}}), 0.3), brass)});
  }
  parts.push_back({1.15, 0.8 * Knock(random, pipe, 4500)});
  parts.push_back({1.35, 0.3 * Unit(Noise(random, 0.12, 200, 2500) * Decay(0.12))});
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kFireHose({.name = "sfx/warehouse/fire_hose", .lufs = -22, .make = FireHose});

}  // namespace
}  // namespace sound_baker
