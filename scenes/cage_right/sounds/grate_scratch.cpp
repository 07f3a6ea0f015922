// The rusted grating heaved off its post and dropped open: iron grinding on iron as it tears loose, a
// groaning swing on its seized bottom hinge, and the heavy lattice landing on the grass with a clank and a
// rattle of its straps.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound GrateScratch(Random& random) {
  const Signal iron =
      Ring({{180, 0.6, 1}, {437, 0.5, 0.7}, {912, 0.35, 0.5}, {1730, 0.2, 0.3}, {2690, 0.12, 0.2}});
  // Rust on rust as the grating comes free: harsh stick-slip through the iron.
  const Signal tear = Through(Slips(random, Curve(0.6, {{0, 30}, {0.3, 140}, {0.6, 60}}), 0.5) *
                                  Curve(0.6, {{0, 0}, {0.1, 1}, {0.5, 0.8}, {0.6, 0}}),
                              iron);
  // The hinge: a slow, low creak that speeds up as the grating falls.
  const Signal hinge = Creak(random, 0.9, 12, 90, 520);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Unit(tear)});
  parts.push_back({0.5, 0.45 * Unit(hinge)});
  parts.push_back({1.4, Knock(random, iron, 3500)});
  parts.push_back({1.4, 0.5 * Unit(Noise(random, 0.25, 60, 400) * Decay(0.25))});
  for (int i = 0; i < 5; ++i) {
    const double at = 1.48 + 0.06 * i + random.Uniform(0, 0.02);
    parts.push_back({at, (0.25 - 0.04 * i) * Unit(Coin(random, 1500 + 300 * i, 0.08))});
  }
  return Mono(Room(random, Band(Mix(parts), 40, 9000), 1.2, 0.2));
}

const RecipeRegistration kGrateScratch({.name = "sfx/cage_right/grate_scratch",
                                        .lufs = -22,
                                        .make = GrateScratch});

}  // namespace
}  // namespace sound_baker
