// The reward of a find in the sleeping circus: a worn music box plays a slow minor arpeggio, a little flat,
// over a breath of cold air.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WinAbandoned(Random& random) {
  constexpr double kFlat = 0.991;  // about 15 cents under pitch, as an old comb is
  static constexpr double kNotes[] = {880, 1046.5, 1318.5, 1760};
  std::vector<At<Signal>> parts;
  for (int i = 0; i < 4; ++i) {
    const double late = random.Uniform(0, 0.02);
    const Signal pluck = Noise(random, 0.004, 2000, 9000) * Decay(0.004, 0.0002);
    parts.push_back({0.12 * i + late, (0.8 + 0.05 * i) * Tine(kNotes[i] * kFlat, 1.6)});
    parts.push_back({0.12 * i + late, 0.15 * pluck});
  }
  parts.push_back({0, 0.05 * Swish(random, 1.4, 500, 2500) * Hump(1.4)});
  return Mono(Room(random, Mix(parts), 1.8, 0.4));
}

const RecipeRegistration kWinAbandoned({.name = "sfx/win_ab", .lufs = -19, .make = WinAbandoned});

}  // namespace
}  // namespace sound_baker
