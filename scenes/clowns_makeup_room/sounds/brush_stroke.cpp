// A soft make-up brush laid on the mannequin's face: a short dab of bristles on a smooth surface, then a
// stroke drawn across it, soft and breathy, with a faint patter of the hairs as they spread.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound BrushStroke(Random& random) {
  constexpr double kStroke = 0.34;
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.5 * Swish(random, 0.07, 2600, 1800) * Hump(0.07, 0.2)});
  parts.push_back({0.05, Swish(random, kStroke, 1500, 5200) * Hump(kStroke, 0.35)});
  const Signal hairs = Noise(random, kStroke, 6000, 11000);
  parts.push_back({0.06, 0.18 * hairs * Hump(kStroke, 0.5)});
  return Pan(Room(random, Mix(parts), 0.2, 0.12), 0.1);
}

const RecipeRegistration kBrushStroke({.name = "sfx/clowns_makeup_room/brush_stroke",
                                       .lufs = -22,
                                       .make = BrushStroke});

}  // namespace
}  // namespace sound_baker
