// The bush pulled away from the boarded window: leaves rustling, a few dry twigs snapping, and the
// branches swishing back as they settle aside.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound WindowBush(Random& random) {
  const Signal twig = Wood(random, 900, 0.05);
  std::vector<At<Signal>> parts;
  const Signal rustle = Noise(random, 1.1, 1800, 9000) * Wander(random, 1.1, 14, 0.8) *
                        Curve(1.1, {{0, 0}, {0.1, 1}, {0.6, 0.8}, {1.1, 0}});
  parts.push_back({0, 0.5 * rustle});
  for (const double at : {0.18, 0.31, 0.52}) {
    parts.push_back({at, 0.5 * Knock(random, twig, 7000)});
  }
  parts.push_back({0.7, 0.3 * Unit(Swish(random, 0.35, 3000, 900) * Hump(0.35, 0.3))});
  return Mono(Room(random, Mix(parts), 0.5, 0.15));
}

const RecipeRegistration kWindowBush({.name = "sfx/warehouse/window_bush", .lufs = -22, .make = WindowBush});

}  // namespace
}  // namespace sound_baker
