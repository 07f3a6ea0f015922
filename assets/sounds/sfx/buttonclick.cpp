// A button of the interface pressed: a wooden key going down in its brass rim and coming up again.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound ButtonClick(Random& random) {
  const Signal key = Wood(random, 620, 0.05);
  const Signal rim = Ring({{3400, 0.025, 1}, {5200, 0.015, 0.5}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, Knock(random, key, 4500)});
  parts.push_back({0.002, 0.25 * Through(Noise(random, 0.003, 2000, 12000), rim)});
  parts.push_back({0.055, 0.45 * Knock(random, key, 3000)});
  return Mono(Room(random, Mix(parts), 0.25, 0.1));
}

const RecipeRegistration kButtonClick({.name = "sfx/buttonclick", .lufs = -30, .make = ButtonClick});

}  // namespace
}  // namespace sound_baker
