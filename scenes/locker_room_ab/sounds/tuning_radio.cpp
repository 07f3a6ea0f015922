// The valve radio searching the band, a 9 s loop: a soft rushing between stations, whistles that glide
// as the needle passes a carrier, and twice a station drifting in and out, a hum of a far-off tune.
#include <cmath>
#include <numbers>

#include "sound_baker/materials.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 9;

// A carrier passed by the needle: a whistle falling to nothing and rising again, centred at `at`.
Signal Heterodyne(double seconds, double at, double top) {
  const Signal t = Clock(seconds);
  Signal hertz = Map(t, [=](double s) { return 60 + top * std::abs(s - at) / (seconds / 2); });
  return Sine(hertz) * Hump(seconds);
}

// A station drifting through: a slow, warbling tune of three notes, muffled as if from another room.
Signal Station(double seconds, double hertz) {
  const Signal t = Clock(seconds);
  const Signal warble =
      Map(t, [=](double s) { return hertz * (1 + 0.006 * std::sin(2 * std::numbers::pi * 5 * s)); });
  const Signal fifth =
      Map(t, [=](double s) { return hertz * 1.5 * (1 + 0.006 * std::sin(2 * std::numbers::pi * 5 * s)); });
  return Band(0.6 * Buzz(warble, 8, 1.6) + 0.3 * Buzz(fifth, 6, 1.8), 250, 2400) * Hump(seconds, 0.4);
}

Sound TuningRadio(Random& random) {
  const Signal rush = Noise(random, kSeconds, 300, 4500) * Wander(random, kSeconds, 0.7, 0.5);
  const Signal fizz = Noise(random, kSeconds, 4500, 9000) * Wander(random, kSeconds, 1.5, 0.6);
  // The rushing sinks while a station is in.
  const Signal duck =
      Curve(kSeconds, {{0, 1}, {3.6, 1}, {4.4, 0.3}, {5.2, 1}, {7.2, 1}, {7.9, 0.35}, {8.6, 1}});
  std::vector<At<Signal>> parts;
  parts.push_back({0, (0.22 * rush + 0.05 * fizz) * duck});
  parts.push_back({0.6, 0.16 * Heterodyne(2.4, 1.2, 2400)});
  parts.push_back({3.4, 0.45 * Station(2.2, 262)});
  parts.push_back({5.2, 0.12 * Heterodyne(1.8, 0.9, 3200)});
  parts.push_back({7.0, 0.4 * Station(1.8, 196)});
  return Fold(Room(random, Mono(Mix(parts)), 0.5, 0.2), kSeconds);
}

const RecipeRegistration kTuningRadio(
    {.name = "sfx/locker_room_ab/tuning_radio", .lufs = -24, .loop = true, .make = TuningRadio});

}  // namespace
}  // namespace sound_baker
