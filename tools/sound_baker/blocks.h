#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "sound_baker/random.h"
#include "sound_baker/signal.h"

// The building blocks of the effect recipes. Lengths are in seconds, frequencies in hertz.
namespace sound_baker {

// Scaled to a peak of 1.
Signal Unit(Signal x);

// Straight lines through (seconds, value) points, held flat beyond the first and the last.
Signal Curve(double seconds, std::initializer_list<std::pair<double, double>> points);

// Rises in `attack` seconds, then falls by 60 dB over `seconds`.
Signal Decay(double seconds, double attack = 0.001);

// Rises from 0 and falls back over `seconds`, as a squared half sine, its top at `top` of the way through.
Signal Hump(double seconds, double top = 0.5);

// A Butterworth band pass of `order` sections.
Signal Band(Signal x, double low, double high, int order = 2);
Sound Band(Sound x, double low, double high, int order = 2);

// A band of noise with an RMS of 1, shaped like a Butterworth band of `order`. Its end joins its start, so it
// loops as it is.
Signal Noise(Random& random, double seconds, double low, double high, int order = 2);

// A slow random multiplier around 1, changing at about `hertz`; it loops like Noise.
Signal Wander(Random& random, double seconds, double hertz, double depth);

// One vibrating mode of a struck body.
struct Mode {
  double hertz;
  double seconds;  // to die away by 60 dB
  double level;
};

// A struck body from its modes; modes above hearing are left out.
Signal Ring(const std::vector<Mode>& modes);

// Sound `x` through a resonating body, scaled to a peak of 1.
Signal Through(const Signal& x, const Signal& body);

// A sine whose frequency follows the curve `hertz`, sample by sample.
Signal Sine(const Signal& hertz);

// A buzzing tone on the curve `hertz`: `harmonics` partials, the k-th at level 1 / k^tilt; partials above
// hearing are left out, so a glide never aliases.
Signal Buzz(const Signal& hertz, int harmonics, double tilt);

// Stick-slip friction: sharp pulses at a rate that follows the curve `hertz`.
Signal Slips(Random& random, const Signal& hertz, double jitter);

// A sound that starts at a time in seconds.
template <class T>
struct At {
  double start;
  T sound;
};

// Adds up the timed sounds; the result lasts until the last of them ends.
Signal Mix(const std::vector<At<Signal>>& events);
Sound Mix(const std::vector<At<Sound>>& events);

// Mono to stereo; `side` runs from -1 (left) to 1 (right) at equal power.
Sound Pan(const Signal& x, double side);

// Reverberation whose treble dies first, `seconds` long, with the dry sound at 1 and the tail at `wet`.
// Each channel gets a tail of its own. The result is longer than `x` by the tail.
Signal Room(Random& random, const Signal& x, double seconds, double wet);
Sound Room(Random& random, const Sound& x, double seconds, double wet);

// Scaled to a peak of 1 across its channels and rounded off by tanh(drive x): air pushed hard, without a
// hard edge.
Sound SoftClip(Sound x, double drive);

// Makes a loop of `seconds`: whatever sounds past the end is added back onto the start.
Sound Fold(const Sound& x, double seconds);

}  // namespace sound_baker
