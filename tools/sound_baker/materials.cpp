#include "sound_baker/materials.h"

#include <cmath>
#include <numbers>

namespace sound_baker {

Signal Wood(Random& random, double hertz, double seconds) {
  std::vector<double> ratios{1};
  for (int i = 0; i < 23; ++i) ratios.push_back(ratios.back() * random.Uniform(1.08, 1.28));
  std::vector<Mode> modes;
  for (const double r : ratios) {
    const double level = random.Uniform(0.4, 1) / std::pow(r, 0.45);
    modes.push_back({.hertz = hertz * r, .seconds = seconds / std::pow(r, 0.55), .level = level});
  }
  return Unit(Ring(modes));
}

Signal Knock(Random& random, const Signal& body, double hardness) {
  return Through(Noise(random, 0.012, 40, hardness) * Decay(0.012, 0.0003), body);
}

Signal Coin(Random& random, double hertz, double seconds) {
  std::vector<Mode> modes;
  for (const double r : {1.0, 1.73, 2.33, 3.9, 4.1}) {
    for (const double split : {1.0, 1.004}) {
      const double level = random.Uniform(0.2, 1) / std::sqrt(r);
      modes.push_back({.hertz = hertz * r * split, .seconds = seconds / std::sqrt(r), .level = level});
    }
  }
  Signal ring = Unit(Ring(modes));
  Signal tick = 0.3 * Noise(random, 0.006, 2500, 12000) * Decay(0.006, 0.0002);
  return Mix({{0, std::move(ring)}, {0, std::move(tick)}});
}

Signal Bell(double hertz, double seconds) {
  return Ring({{hertz, seconds, 1},
               {hertz * 1.002, seconds, 0.35},
               {hertz * 2.756, seconds / 3, 0.25},
               {hertz * 5.404, seconds / 8, 0.08}});
}

Signal Drop(Random& random, double hertz) {
  const double life = 60 / hertz;
  Signal bubble =
      Map(Clock(life),
          [&](double t) { return std::sin(2 * std::numbers::pi * hertz * t * (1 + 0.15 * t / life)); }) *
      Decay(life);
  Signal tick = 0.5 * Noise(random, 0.012, hertz / 2, hertz * 2) * Decay(0.012, 0.0003);
  return Mix({{0, 0.35 * std::move(bubble)}, {0, std::move(tick)}});
}

}  // namespace sound_baker
