// A brass ring of the machine turned a twelfth: the pin's push and a short ratchet of clicks as its
// teeth pass the pawl, ending on a seated click.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound RingTurn(Random& random) {
  std::vector<At<Signal>> parts;
  const Signal tooth = Ring({{2350, 0.03, 1}, {4170, 0.02, 0.5}, {6120, 0.015, 0.3}});
  for (int i = 0; i < 5; ++i) {
    const double jitter = random.Uniform(-0.006, 0.006);
    parts.push_back({0.06 + i * 0.085 + jitter, 0.3 * Knock(random, tooth, 9000)});
  }
  const Signal seat = Ring({{880, 0.12, 1}, {1990, 0.08, 0.5}, {3300, 0.05, 0.3}});
  parts.push_back({0.5, 0.5 * Knock(random, seat, 5000)});
  return Mono(Room(random, Mix(parts), 0.7, 0.2));
}

const RecipeRegistration kRingTurn({.name = "sfx/illusionists_studio_ab/ring_turn",
                                    .lufs = -24,
                                    .make = RingTurn});

}  // namespace
}  // namespace sound_baker
