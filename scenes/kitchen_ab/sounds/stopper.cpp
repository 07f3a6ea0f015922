// The wooden plug pushed into the hissing pipe: the hiss choked off, wood squeaking against iron, and a
// dull knock as it seats, ringing a little in the pipe.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Stopper(Random& random) {
  const Signal pipe = Ring({{410, 0.5, 1}, {1130, 0.35, 0.5}, {2210, 0.2, 0.3}, {3650, 0.1, 0.15}});
  std::vector<At<Signal>> parts;
  const Signal choke = Noise(random, 0.35, 2000, 10000, 3) * Curve(0.35, {{0, 1}, {0.3, 0.1}, {0.35, 0}});
  parts.push_back({0, 0.3 * choke});
  parts.push_back({0.05, 0.3 * Creak(random, 0.28, 300, 900, 700)});
  parts.push_back({0.33, 0.9 * Knock(random, pipe, 2500)});
  return Mono(Room(random, Mix(parts), 0.5, 0.2));
}

const RecipeRegistration kStopper({.name = "sfx/kitchen_ab/stopper", .lufs = -22, .make = Stopper});

}  // namespace
}  // namespace sound_baker
