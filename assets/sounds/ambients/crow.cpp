// A crow on the dead tree calls three times: hoarse caws that fall in pitch, the last one shorter.
#include <cmath>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

// One caw: a buzz gliding down through the three resonances of a crow's throat, made rough by a fast,
// uneven flutter of its strength.
Signal Caw(Random& random, double seconds, double hertz) {
  const Signal pitch = Curve(seconds, {{0, hertz}, {0.3 * seconds, hertz * 1.05}, {seconds, hertz * 0.78}});
  const Signal voice = Buzz(pitch, 40, 0.6);
  const Signal throat =
      Band(voice, 900, 1400) + 0.7 * Band(voice, 1600, 2100) + 0.35 * Band(voice, 2500, 3300);
  const Signal rasp = 0.7 + 0.3 * Map(Noise(random, seconds, 40, 120), [](double x) { return std::tanh(x); });
  const Signal breath = 0.08 * Noise(random, seconds, 1000, 4000);
  return (throat * rasp + breath) * Hump(seconds, 0.25);
}

Sound Crow(Random& random) {
  std::vector<At<Signal>> caws;
  double start = 0;
  for (const double seconds : {0.34, 0.32, 0.24}) {
    const double hertz = random.Uniform(520, 580);
    caws.push_back({start, Caw(random, seconds, hertz)});
    start += seconds + random.Uniform(0.16, 0.24);
  }
  return Pan(Room(random, Mix(caws), 1.2, 0.3), -0.3);
}

const RecipeRegistration kCrow({.name = "ambients/crow", .lufs = -26, .make = Crow});

}  // namespace
}  // namespace sound_baker
