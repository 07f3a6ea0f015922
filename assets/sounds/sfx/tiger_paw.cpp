// A paw print found: two soft padded steps, and a cub's collar bell that jingles after them.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound TigerPaw(Random& random) {
  // A pad meets the ground gently: a slow, dark blow, not a knock.
  const Signal ground = Wood(random, 150, 0.05);
  const Signal pad = Through(Noise(random, 0.04, 40, 500) * Hump(0.04, 0.25), ground);
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.45 * pad});
  parts.push_back({0.17, 0.55 * pad});
  const double bell = random.Uniform(2500, 2800);
  for (int i = 0; i < 6; ++i) {
    const double start = 0.24 + 0.055 * i + random.Uniform(0, 0.02);
    const double ring = random.Uniform(0.25, 0.45);
    parts.push_back({start, 0.5 * (1 - i / 7.0) * Coin(random, bell, ring)});
  }
  return Mono(Room(random, Mix(parts), 0.7, 0.25));
}

const RecipeRegistration kTigerPaw({.name = "sfx/tiger_paw", .lufs = -19, .make = TigerPaw});

}  // namespace
}  // namespace sound_baker
