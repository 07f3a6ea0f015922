// The brass token into Orsina's machine: it clicks into the slot, rattles down a tin chute and drops into
// the wooden box at the bottom with a dull thud, then the works give one soft clunk.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound CoinDrop(Random& random) {
  const Signal cabinet = Wood(random, 140, 0.18);
  const Signal chute = Wood(random, 900, 0.05);
  std::vector<At<Signal>> events;
  events.push_back({0, 0.8 * Coin(random, 3400, 0.35)});
  events.push_back({0, 0.4 * Knock(random, chute, 6000)});
  // Down the chute: quick knocks that slow and soften as the token slides.
  double start = 0.12;
  double gap = 0.05;
  double level = 0.6;
  for (int hit = 0; hit < 7; ++hit) {
    events.push_back({start, level * Coin(random, random.Uniform(2800, 3600), 0.12)});
    events.push_back({start, 0.5 * level * Knock(random, chute, 5000)});
    start += gap;
    gap *= random.Uniform(1.05, 1.2);
    level *= 0.85;
  }
  events.push_back({start + 0.05, Knock(random, cabinet, 1800)});
  events.push_back({start + 0.05, 0.3 * Coin(random, 2600, 0.2)});
  events.push_back({start + 0.45, 0.5 * Knock(random, cabinet, 1200)});
  return Mono(Room(random, Mix(events), 0.5, 0.2));
}

const RecipeRegistration kCoinDrop({.name = "sfx/fortune_teller/coin_drop", .lufs = -22, .make = CoinDrop});

}  // namespace
}  // namespace sound_baker
