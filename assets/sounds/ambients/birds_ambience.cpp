// Birds round the circus on a fine morning, a 30 s loop: a thrush's whistled phrases, a finch's fast trills,
// sparrows chirping in the hedge, each in its own place.
#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 30;

// Long clear notes that glide, two to four to a phrase.
Signal Whistles(Random& random) {
  std::vector<At<Signal>> notes;
  const int count = static_cast<int>(random.Uniform(2, 5));
  double start = 0;
  for (int i = 0; i < count; ++i) {
    const double hertz = random.Uniform(1900, 3200);
    const double glide = random.Uniform(0.75, 1.35);
    const double seconds = random.Uniform(0.15, 0.35);
    notes.push_back({start, Chirp(hertz, glide, seconds, 6)});
    start += seconds + random.Uniform(0.05, 0.15);
  }
  return Mix(notes);
}

// A run of short, quick chirps on one pitch, falling at the end.
Signal Trill(Random& random) {
  std::vector<At<Signal>> notes;
  const double hertz = random.Uniform(4000, 5500);
  const int count = static_cast<int>(random.Uniform(8, 16));
  for (int i = 0; i < count; ++i) {
    const double fall = i + 3 > count ? 0.8 : 1.0;
    notes.push_back({0.045 * i, Chirp(hertz * fall, 0.8, 0.03, 0)});
  }
  return Mix(notes);
}

Signal Chirps(Random& random) {
  std::vector<At<Signal>> notes;
  const int count = static_cast<int>(random.Uniform(2, 5));
  for (int i = 0; i < count; ++i) {
    const double hertz = random.Uniform(3000, 4500);
    notes.push_back({0.13 * i, Chirp(hertz, 1.4, 0.06, 0) + 0.5 * Chirp(hertz * 1.3, 0.7, 0.06, 0)});
  }
  return Mix(notes);
}

Sound BirdsAmbience(Random& random) {
  struct Bird {
    Signal (*phrase)(Random&);
    double level, side, shortest, longest;
  };
  const Bird birds[] = {{Whistles, 0.03, -0.5, 3, 6},
                        {Trill, 0.018, 0.6, 4, 8},
                        {Chirps, 0.02, 0.1, 1.5, 4},
                        {Chirps, 0.012, -0.9, 2, 5}};
  std::vector<At<Sound>> parts;
  parts.push_back({0, Pan(0.002 * Wind(random, kSeconds, 200, 2000, 0.3, 0.4), 0)});
  for (const Bird& bird : birds) {
    double start = random.Uniform(0, bird.shortest);
    while (start < kSeconds) {
      const double level = bird.level * random.Uniform(0.6, 1);
      parts.push_back({start, Pan(level * bird.phrase(random), bird.side)});
      start += random.Uniform(bird.shortest, bird.longest);
    }
  }
  return Fold(Room(random, Mix(parts), 0.9, 0.25), kSeconds);
}

const RecipeRegistration kBirdsAmbience(
    {.name = "ambients/birds_ambience", .lufs = -28, .loop = true, .make = BirdsAmbience});

}  // namespace
}  // namespace sound_baker
