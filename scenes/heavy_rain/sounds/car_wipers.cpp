// The wipers, from inside: the motor's hum behind the dashboard, and the blades sweeping the wet glass
// and back, a rubbery swish with a soft thump where each sweep turns, once every 1.16 s as the wipers on
// the screen go.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 10;
constexpr double kSweep = 1.1636;  // half a turn of the wipers' swing, 2 pi / 2.7 / 2

Sound CarWipers(Random& random) {
  const Signal motor = Band(Buzz(Curve(kSeconds, {{0, 96}, {10, 98}}), 10, 1.3), 80, 1200) *
                       Curve(kSeconds, {{0, 0}, {0.6, 1}, {9, 1}, {10, 0}});
  std::vector<At<Sound>> events = {{0, Pan(0.012 * Unit(motor), 0.1)}};
  for (double at = 0.2; at + kSweep < kSeconds; at += kSweep) {
    const double from = random.Uniform(900, 1300);
    const Signal blade = Swish(random, kSweep * 0.9, from, from * 2.2) * Hump(kSweep * 0.9, 0.45);
    // The rubber chatters a little on the glass.
    const Signal chatter =
        Band(Slips(random, Curve(kSweep * 0.9, {{0, 60}, {0.5, 140}, {1, 70}}), 0.2), 600, 3000) *
        Hump(kSweep * 0.9, 0.5);
    const Signal thump = Knock(random, Wood(random, 120, 0.08), 900);
    const double side = random.Uniform(-0.3, 0.3);
    events.push_back({at, Pan(0.2 * Unit(blade) + 0.04 * Unit(chatter), side)});
    events.push_back({at + kSweep * 0.88, Pan(0.12 * Unit(thump), -side)});
  }
  return Room(random, Mix(events), 0.2, 0.1);
}

const RecipeRegistration kCarWipers({.name = "sfx/heavy_rain/car_wipers", .lufs = -27, .make = CarWipers});

}  // namespace
}  // namespace sound_baker
