/*
 * Makes and shapes the signals that recipes are built from: envelopes, noise, tones, struck
 * bodies, mixing and room sound. The larger blocks rest on the smaller ones: Ring and Room shape
 * their parts with Decay and add them with Mix, while Wander and Room start from Noise. The only
 * state carried between calls is the Random passed in, so adding, dropping or reordering a call
 * that draws from it changes the random sounds made after it.
 */
#include "sound_baker/blocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "sound_baker/fft.h"
#include "sound_baker/filters.h"

namespace sound_baker {
namespace {

double StandardDeviation(const Signal& x) {
  const double mean = std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
  double sum = 0;
  for (const double sample : x) sum += (sample - mean) * (sample - mean);
  return std::sqrt(sum / static_cast<double>(x.size()));
}

// Does not check the range: the caller must have made out long enough for at plus the length of x.
void AddAt(Signal& out, std::size_t at, const Signal& x) {
  for (std::size_t i = 0; i < x.size(); ++i) out[at + i] += x[i];
}

}  // namespace

Signal Unit(Signal x) {
  double peak = 0;
  for (const double sample : x) peak = std::max(peak, std::abs(sample));
  // Also catches an empty signal, whose peak stays 0.
  if (!(peak > 0)) throw BakeError("a silent signal has no peak to scale to");
  x *= 1 / peak;
  return x;
}

Signal Curve(double seconds, std::initializer_list<std::pair<double, double>> points) {
  const std::vector<std::pair<double, double>> knots(points);
  Signal t = Clock(seconds);
  // The segment only moves forward, which relies on rising times in both the clock and the points.
  // At least one point is needed.
  std::size_t segment = 0;
  for (double& sample : t) {
    const double time = sample;
    while (segment + 1 < knots.size() && knots[segment + 1].first <= time) ++segment;
    if (time <= knots.front().first) {
      sample = knots.front().second;
    } else if (segment + 1 >= knots.size()) {
      sample = knots.back().second;
    } else {
      const auto [t0, v0] = knots[segment];
      const auto [t1, v1] = knots[segment + 1];
      // For points (0, 0) and (2, 10), time 0.5 gives 2.5. Two points at the same time make a
      // jump: the loop above steps past both at once, so t1 - t0 is never 0 here.
      sample = v0 + (v1 - v0) * (time - t0) / (t1 - t0);
    }
  }
  return t;
}

// 1000 to the power -1 is -60 dB, reached at t = seconds; halfway the level is -30 dB, about
// 0.032. The attack must be above 0, since at t = 0 it would divide 0 by 0.
Signal Decay(double seconds, double attack) {
  return Map(Clock(seconds),
             [&](double t) { return std::min(t / attack, 1.0) * std::pow(1000.0, -t / seconds); });
}

Signal Hump(double seconds, double top) {
  return Map(Clock(seconds), [&](double t) {
    const double share = t / seconds;
    // Stretches the two sides separately so that the top falls at phase 0.5. With top 0.25, a
    // share of 0.125 gives phase 0.25 and a level of 0.5.
    const double phase = share < top ? 0.5 * share / top : 0.5 + 0.5 * (share - top) / (1 - top);
    return std::pow(std::sin(std::numbers::pi * phase), 2);
  });
}

Signal Band(Signal x, double low, double high, int order) {
  return Filter(std::move(x), ButterworthBand(order, low, high));
}

Sound Band(Sound x, double low, double high, int order) {
  const auto sections = ButterworthBand(order, low, high);
  for (Signal& channel : x.channels) channel = Filter(std::move(channel), sections);
  return x;
}

Signal Noise(Random& random, double seconds, double low, double high, int order) {
  Signal white(Frames(seconds));
  for (double& sample : white) sample = random.Normal();
  Signal shaped = FilterCircular(white, [&](double hertz) {
    // Keeps the division below finite at 0 Hz, where the gain then comes out close to 0 for an
    // audible low edge.
    const double f = std::max(hertz, 1e-3);
    return 1 / std::sqrt((1 + std::pow(low / f, 2 * order)) * (1 + std::pow(f / high, 2 * order)));
  });
  const double deviation = StandardDeviation(shaped);
  if (!(deviation > 0)) throw BakeError("a band of noise came out silent");
  return shaped * (1 / deviation);
}

Signal Wander(Random& random, double seconds, double hertz, double depth) {
  // The exponential keeps the multiplier above 0 whatever the noise does. The noise has a
  // deviation of 1, so depth 0.1 mostly swings between about 0.90 and 1.11.
  return Map(Noise(random, seconds, hertz / 8, hertz, 4), [&](double x) { return std::exp(depth * x); });
}

Signal Ring(const std::vector<Mode>& modes) {
  std::vector<At<Signal>> parts;
  for (const Mode& mode : modes) {
    if (mode.hertz >= 18000) continue;
    Signal tone =
        Map(Clock(mode.seconds), [&](double t) { return std::sin(2 * std::numbers::pi * mode.hertz * t); });
    parts.push_back({0, mode.level * Decay(mode.seconds, 0.0003) * tone});
  }
  if (parts.empty()) throw BakeError("a body rings with no mode below 18 kHz");
  return Mix(parts);
}

Signal Sine(const Signal& hertz) {
  Signal out(hertz.size());
  double phase = 0;
  for (std::size_t i = 0; i < hertz.size(); ++i) {
    out[i] = std::sin(phase);
    // Adds up the phase step by step, so a change of frequency bends the wave without a jump.
    // Wrapping at a full turn keeps the phase small and precise.
    phase = std::fmod(phase + 2 * std::numbers::pi * hertz[i] / kRate, 2 * std::numbers::pi);
  }
  return out;
}

Signal Buzz(const Signal& hertz, int harmonics, double tilt) {
  Signal out(hertz.size());
  double phase = 0;
  for (std::size_t i = 0; i < hertz.size(); ++i) {
    // The limit is tested at each sample: at 5000 Hz partials 1 to 3 sound and the fourth, at
    // 20000, is left out. Wrapping the shared phase does not disturb them, as k is whole and k
    // full turns are still full turns.
    for (int k = 1; k <= harmonics && k * hertz[i] < 18000; ++k)
      out[i] += std::sin(k * phase) / std::pow(k, tilt);
    phase = std::fmod(phase + 2 * std::numbers::pi * hertz[i] / kRate, 2 * std::numbers::pi);
  }
  return out;
}

Signal Through(const Signal& x, const Signal& body) {
  return Unit(Convolve(x, body));
}

Signal Slips(Random& random, const Signal& hertz, double jitter) {
  const Signal rate = hertz * Wander(random, static_cast<double>(hertz.size()) / kRate, 60, jitter);
  Signal pulses(rate.size());
  double phase = 0;
  double previous_floor = 0;
  for (std::size_t i = 0; i < rate.size(); ++i) {
    phase += rate[i];
    // The whole part counts finished cycles, so a pulse of 1 falls on the sample where a cycle
    // ends and the rest stay 0. A rate of kRate / 4 gives a pulse on every fourth sample. The
    // phase is not wrapped, because the count has to keep rising.
    const double floor = std::floor(phase / kRate);
    pulses[i] = floor - previous_floor;
    previous_floor = floor;
  }
  return pulses * random.Uniform(0.6, 1, pulses.size());
}

Signal Mix(const std::vector<At<Signal>>& events) {
  std::size_t length = 0;
  // The latest end sets the length, which gives AddAt its room; no events give an empty signal.
  for (const auto& event : events) length = std::max(length, Frames(event.start) + event.sound.size());
  Signal out(length);
  for (const auto& event : events) AddAt(out, Frames(event.start), event.sound);
  return out;
}

Sound Mix(const std::vector<At<Sound>>& events) {
  if (events.empty()) return Sound();
  const std::size_t channels = events.front().sound.channel_count();
  std::size_t length = 0;
  for (const auto& event : events) {
    if (event.sound.channel_count() != channels) throw BakeError("mono and stereo sounds mixed together");
    length = std::max(length, Frames(event.start) + event.sound.frames());
  }
  Sound out{.channels = std::vector<Signal>(channels, Signal(length))};
  for (const auto& event : events) {
    for (std::size_t c = 0; c < channels; ++c)
      AddAt(out.channels[c], Frames(event.start), event.sound.channels[c]);
  }
  return out;
}

Sound Pan(const Signal& x, double side) {
  // Maps -1 to 1 onto a quarter turn, where the squares of cosine and sine add up to 1. The middle
  // gives each side about 0.707.
  const double angle = (side + 1) * std::numbers::pi / 4;
  return Sound{.channels = {x * std::cos(angle), x * std::sin(angle)}};
}

Signal Room(Random& random, const Signal& x, double seconds, double wet) {
  struct Part {
    double low, high, life, level;
  };
  // The lives are shares of the whole: for 2 seconds the bands last 2, 1.5 and 0.8 seconds, so the
  // highest goes first.
  static constexpr Part kParts[] = {{120, 900, 1, 0.6}, {900, 3500, 0.75, 0.9}, {3500, 9000, 0.4, 0.7}};
  std::vector<At<Signal>> parts;
  for (const Part& part : kParts) {
    const double life = seconds * part.life;
    parts.push_back({0.015, part.level * Noise(random, life, part.low, part.high) * Decay(life, 0.01)});
  }
  Signal tail = Mix(parts);
  double energy = 0;
  for (const double sample : tail) energy += sample * sample;
  // Scales by the tail's energy, so its strength does not depend on its length or its noise: wet
  // 0.5 gives a root energy of 0.35. This has to come before the dry sample is set, or that would
  // be measured and scaled too.
  tail *= wet / std::sqrt(energy) * 0.7;
  tail[0] = 1;  // the dry sound; the tail begins 15 ms later
  return Convolve(x, tail);
}

Sound Room(Random& random, const Sound& x, double seconds, double wet) {
  Sound out;
  for (const Signal& channel : x.channels) out.channels.push_back(Room(random, channel, seconds, wet));
  return out;
}

Sound SoftClip(Sound x, double drive) {
  double peak = 0;
  // One peak for all channels keeps the balance between them.
  for (const Signal& channel : x.channels) {
    for (const double sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (!(peak > 0)) throw BakeError("a silent sound has no peak to clip at");
  // Dividing by the peak makes drive act alike on quiet and loud input. The result peaks at
  // tanh(drive), about 0.96 for drive 2, not at 1.
  for (Signal& channel : x.channels)
    channel = Map(std::move(channel), [&](double sample) { return std::tanh(drive * sample / peak); });
  return x;
}

Sound Fold(const Sound& x, double seconds) {
  const std::size_t n = Frames(seconds);
  Sound out{.channels = std::vector<Signal>(x.channel_count(), Signal(n))};
  for (std::size_t c = 0; c < x.channel_count(); ++c) {
    const Signal& in = x.channels[c];
    // The remainder wraps as often as needed: with n = 1000, sample 2300 lands on 300. Input
    // shorter than the loop leaves silence at its end, and seconds must come to at least one
    // frame.
    for (std::size_t i = 0; i < in.size(); ++i) out.channels[c][i % n] += in[i];
  }
  return out;
}

}  // namespace sound_baker
