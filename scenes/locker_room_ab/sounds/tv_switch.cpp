// A dial of the old television turned one stop: the detent's spring snapping into its notch, a small
// knock of bakelite, and the speaker's hiss jumping for an instant.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Sound TvSwitch(Random& random) {
  const Signal notch = Ring({{2900, 0.03, 1}, {4700, 0.02, 0.6}, {7100, 0.012, 0.3}});
  const Signal knob = Knock(random, Wood(random, 620, 0.05), 5000);
  const Signal jump = Noise(random, 0.08, 800, 8000) * Curve(0.08, {{0, 0}, {0.005, 1}, {0.08, 0}});
  const Signal snap = Noise(random, 0.006, 3000, 12000) * Decay(0.006);
  return Mono(Room(random,
                   Mix({{0, 0.5 * snap}, {0.002, 0.6 * notch}, {0.004, 0.5 * knob}, {0.01, 0.12 * jump}}),
                   0.3, 0.12));
}

const RecipeRegistration kTvSwitch({.name = "sfx/locker_room_ab/tv_switch", .lufs = -28, .make = TvSwitch});

}  // namespace
}  // namespace sound_baker
