// Steady rain, a 24 s loop: a hiss that breathes, and thousands of drops, small and bright or few and heavy.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 24;

// Called once per ear, so each side draws its own noise and the two hisses differ.
Signal Wash(Random& random) {
  const Signal hiss = Noise(random, kSeconds, 700, 4500) * Wander(random, kSeconds, 80, 0.25);
  return 0.016 * hiss + 0.008 * Noise(random, kSeconds, 120, 700);
}

Sound Rain(Random& random) {
  Signal left = Wash(random);
  Signal right = Wash(random);
  // One slow swell scales both sides, so the rain grows and fades as a whole.
  const Signal swell = Wander(random, kSeconds, 0.3, 0.08);
  std::vector<At<Sound>> events;
  events.push_back({0, Sound{.channels = {left * swell, right * swell}}});
  struct DropKind {
    int per_second;
    double level, low, high;
  };
  static constexpr DropKind kDrops[] = {{220, 0.2, 1500, 5000}, {14, 0.36, 700, 2400}};
  for (const DropKind& kind : kDrops) {
    // Over 24 s this makes 220 * 24 = 5280 small drops and 14 * 24 = 336 heavy ones.
    for (int i = 0; i < kind.per_second * static_cast<int>(kSeconds); ++i) {
      const double start = random.Uniform(0, kSeconds);
      const double size = random.Uniform(0.25, 1);
      const double hertz = random.Uniform(kind.low, kind.high);
      // Cubing the size makes most drops faint: size 0.5 gives an eighth of the full level, 0.25 a
      // sixty-fourth.
      const Signal drop = kind.level * size * size * size * Drop(random, hertz);
      events.push_back({start, Pan(drop, random.Uniform(-1, 1))});
    }
  }
  // A drop may start just before 24 s and ring past it, so Fold comes last.
  return Fold(Room(random, Mix(events), 0.6, 0.3), kSeconds);
}

const RecipeRegistration kRain({.name = "ambients/rain", .lufs = -28, .loop = true, .make = Rain});

}  // namespace
}  // namespace sound_baker
