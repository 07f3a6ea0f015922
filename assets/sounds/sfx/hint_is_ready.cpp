// The hint button charged again: two soft bells a fifth apart, a gentle call rather than a reward.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound HintIsReady(Random& random) {
  std::vector<At<Signal>> bells;
  bells.push_back({0, 0.8 * Bell(1318.5, 0.9)});
  bells.push_back({0.13, Bell(1975.5, 1.1)});
  return Mono(Room(random, Mix(bells), 1.0, 0.3));
}

const RecipeRegistration kHintIsReady({.name = "sfx/hint_is_ready", .lufs = -22, .make = HintIsReady});

}  // namespace
}  // namespace sound_baker
