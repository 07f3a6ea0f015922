// A tip shown in the living circus: two notes on a wooden marimba, down a minor third, like a polite "hm-hm".
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound Prompting(Random& random) {
  const Signal mallet = Noise(random, 0.005, 200, 4000) * Decay(0.005, 0.0003);
  std::vector<At<Signal>> parts;
  parts.push_back({0, Through(mallet, Bar(784, 0.5))});
  parts.push_back({0.16, 0.9 * Through(mallet, Bar(659.3, 0.6))});
  return Mono(Room(random, Mix(parts), 0.6, 0.2));
}

const RecipeRegistration kPrompting({.name = "sfx/prompting", .lufs = -22, .make = Prompting});

}  // namespace
}  // namespace sound_baker
