// A summer afternoon outside the wagons, a 30 s loop: a light breeze, crickets in the grass on both sides,
// and now and then a bird singing a short phrase.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 30;

// A cricket: bursts of three or four pulses near 4.5 kHz, a burst every half second or so.
Signal Cricket(Random& random, double hertz) {
  std::vector<At<Signal>> pulses;
  double start = random.Uniform(0, 0.5);
  while (start < kSeconds) {
    const int count = random.Uniform(0, 1) < 0.5 ? 3 : 4;
    for (int i = 0; i < count; ++i) pulses.push_back({start + 0.028 * i, Tine(hertz, 0.03)});
    start += random.Uniform(0.42, 0.62);
  }
  return Mix(pulses);
}

// A bird's phrase: a few chirps, gliding up or down, each a little different.
Signal Phrase(Random& random) {
  std::vector<At<Signal>> chirps;
  const double hertz = random.Uniform(2600, 4200);
  const int count = static_cast<int>(random.Uniform(3, 7));
  double start = 0;
  for (int i = 0; i < count; ++i) {
    const double glide = random.Uniform(0.7, 1.5);
    const double seconds = random.Uniform(0.05, 0.12);
    const double trill = random.Uniform(20, 45);
    chirps.push_back({start, Chirp(hertz * random.Uniform(0.9, 1.1), glide, seconds, trill)});
    start += seconds + random.Uniform(0.02, 0.09);
  }
  return Mix(chirps);
}

Sound Summer(Random& random) {
  std::vector<At<Sound>> parts;
  for (const double side : {-0.7, 0.7}) {
    parts.push_back({0, Pan(0.005 * Wind(random, kSeconds, 150, 1500, 0.25, 0.5), side)});
  }
  for (const auto& [hertz, side] : {std::pair{4400.0, -0.8}, {4700.0, 0.5}, {4250.0, 0.9}}) {
    parts.push_back({0, Pan(0.012 * Cricket(random, hertz), side)});
  }
  double start = random.Uniform(0, 2);
  while (start < kSeconds) {
    const double level = random.Uniform(0.015, 0.04);
    const double side = random.Uniform(-1, 1);
    parts.push_back({start, Pan(level * Phrase(random), side)});
    start += random.Uniform(2, 5.5);
  }
  return Fold(Room(random, Mix(parts), 0.8, 0.2), kSeconds);
}

const RecipeRegistration kSummer({.name = "ambients/summer", .lufs = -28, .loop = true, .make = Summer});

}  // namespace
}  // namespace sound_baker
