// A current flaring up in an old cable: a spitting zap, a mains buzz that stutters, and crackling sparks.
#include <cmath>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

Signal Spark(Random& random, double seconds, double level) {
  return level * Noise(random, seconds, 1800, 12000) * Decay(seconds, 0.0002);
}

Sound Electrical(Random& random) {
  constexpr double kSeconds = 1.3;
  // The buzz comes and goes as the contact makes and breaks: a wandering gate, sharpened.
  const Signal contact =
      Map(Wander(random, kSeconds, 25, 1.2), [](double x) { return x > 1.4 ? 1.0 : 0.15; });
  const Signal buzz = Band(Buzz(Signal(Frames(kSeconds), 100), 60, 0.7), 90, 9000) *
                      Band(contact, 1, 400, 1) * Curve(kSeconds, {{0, 1}, {0.9, 0.8}, {kSeconds, 0}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, 0.18 * buzz});
  parts.push_back({0, Spark(random, 0.09, 1)});
  for (int i = 0; i < 40; ++i) {
    const double start = kSeconds * std::pow(random.Uniform(0, 1), 1.6);
    const double seconds = random.Uniform(0.002, 0.012);
    const double level = random.Uniform(0.15, 0.6);
    parts.push_back({start, Spark(random, seconds, level)});
  }
  return Mono(Room(random, Mix(parts), 0.4, 0.15));
}

const RecipeRegistration kElectrical({.name = "sfx/electrical", .lufs = -22, .make = Electrical});

}  // namespace
}  // namespace sound_baker
