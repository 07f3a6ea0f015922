// The crowd in the big top laughs at the clowns: a swell of many voices, each a run of "ha"s at its own
// pitch and pace, children high and fathers low, that rises, holds and dies away into a few last giggles.
#include <cmath>
#include <vector>

#include "sound_baker/blocks.h"
#include "sound_baker/recipe.h"

namespace sound_baker {
namespace {

constexpr double kSeconds = 4.2;

// One laugher: a voiced buzz through an open "a" vowel, chopped into syllables that fall in pitch.
Signal Laugher(Random& random, double seconds, double hertz, double rate) {
  const Signal pitch = Curve(seconds, {{0, hertz * 1.15}, {seconds, hertz * 0.85}});
  const Signal voice = Buzz(pitch, 30, 1.0);
  const double scale = hertz > 260 ? 1.2 : 1.0;  // a child's smaller throat
  const Signal vowel = Band(voice, 650 * scale, 1100 * scale) +
                       0.6 * Band(voice, 1100 * scale, 1500 * scale) +
                       0.25 * Band(voice, 2400 * scale, 3000 * scale);
  const Signal breath = 0.25 * Noise(random, seconds, 600, 4000);
  // Each "ha" is a quick rise and a slower fall: a sine's positive half, sharpened.
  const Signal syllables = Map(Sine(Curve(seconds, {{0, rate}, {seconds, rate * 0.8}})),
                               [](double x) { return x > 0 ? std::pow(x, 1.6) : 0.0; });
  return (vowel + breath) * syllables * Hump(seconds, 0.25);
}

// One side of the benches: its laughers start within the first second and stop before the swell ends;
// every third one, counted from `first_child`, is a child.
Signal Benches(Random& random, int laughers, int first_child, const Signal& swell) {
  std::vector<At<Signal>> voices = {{0, 0 * swell}};  // holds the mix to the swell's length
  for (int voice = 0; voice < laughers; ++voice) {
    const bool child = voice % 3 == first_child;
    const double hertz = child ? random.Uniform(300, 420) : random.Uniform(110, 240);
    const double start = random.Uniform(0, 0.9);
    const double seconds = random.Uniform(1.6, kSeconds - start - 0.2);
    voices.push_back(
        {start, random.Uniform(0.5, 1) * Unit(Laugher(random, seconds, hertz, random.Uniform(4.2, 6)))});
  }
  return Mix(voices) * swell;
}

Sound CrowdLaugh(Random& random) {
  const Signal swell = Curve(kSeconds, {{0, 0.4}, {0.8, 1}, {2.4, 0.9}, {4.2, 0}});
  const Signal left = Benches(random, 22, 0, swell);
  const Signal right = Benches(random, 20, 1, swell);
  return Room(random, Sound{.channels = {left, right}}, 1.0, 0.3);
}

const RecipeRegistration kCrowdLaugh({.name = "sfx/mouth_entrance/crowd_laugh",
                                      .lufs = -22,
                                      .make = CrowdLaugh});

}  // namespace
}  // namespace sound_baker
