/*
 * Reduces a sound to single figures: loudness, true peak, the sharpness of a loop's seam and the
 * level of its quietest stretch. Loudness and peak come from libebur128: each call opens its own
 * meter in the mode it needs, feeds it interleaved frames and reads the result, so no state passes
 * between calls. The seam and quietness figures are computed straight from the samples.
 */
#include "sound_baker/measure.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace sound_baker {
namespace {

struct MeterDeleter {
  // ebur128_destroy takes the address of the pointer and sets it to null; the by-value parameter
  // gives it a copy to clear.
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

Meter OpenMeter(const Sound& x, int mode) {
  if (x.channel_count() < 1 || x.channel_count() > 2)
    throw BakeError("only mono and stereo sounds are measured");
  Meter meter(ebur128_init(static_cast<unsigned>(x.channel_count()), kRate, mode));
  if (!meter) throw BakeError("the loudness meter could not be opened");
  // Doubling the channel's power lifts the reading by about 3 LU, to what a stereo sound with this
  // signal on both sides would give.
  if (x.channel_count() == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
  return meter;
}

// Feeds frames [begin, end) of `x`, interleaved, into the meter.
void Feed(ebur128_state* meter, const Sound& x, std::size_t begin, std::size_t end) {
  const std::size_t channels = x.channel_count();
  std::vector<double> frames((end - begin) * channels);
  for (std::size_t i = begin; i < end; ++i) {
    for (std::size_t c = 0; c < channels; ++c) frames[(i - begin) * channels + c] = x.channels[c][i];
  }
  if (ebur128_add_frames_double(meter, frames.data(), end - begin) != EBUR128_SUCCESS) {
    throw BakeError("the loudness meter refused the sound");
  }
}

}  // namespace

double Decibels(double amplitude) {
  // The floor turns an amplitude of 0 into -200 dB instead of minus infinity; an amplitude of 1
  // gives 0 dB.
  return 20 * std::log10(std::max(amplitude, 1e-10));
}

double LoudnessLufs(const Sound& x, Loudness kind) {
  if (kind == Loudness::kIntegrated) {
    Meter meter = OpenMeter(x, EBUR128_MODE_I);
    Feed(meter.get(), x, 0, x.frames());
    double lufs = 0;
    ebur128_loudness_global(meter.get(), &lufs);
    return lufs;
  }
  // Step by 100 ms and read the last 400 ms after each step, running on through 400 ms of silence so that
  // the final windows count in full.
  Meter meter = OpenMeter(x, EBUR128_MODE_M);
  Sound padded = x;
  for (Signal& channel : padded.channels) channel.resize(channel.size() + Frames(0.4));
  const std::size_t step = Frames(0.1);
  double loudest = -std::numeric_limits<double>::infinity();
  for (std::size_t at = 0; at < padded.frames(); at += step) {
    // A step is 4410 frames; the last one is cut to what remains. The meter keeps its history
    // between calls, so each reading covers this step and the ones before it.
    Feed(meter.get(), padded, at, std::min(at + step, padded.frames()));
    double lufs = 0;
    ebur128_loudness_momentary(meter.get(), &lufs);
    loudest = std::max(loudest, lufs);
  }
  return loudest;
}

double TruePeakDbtp(const Sound& x) {
  Meter meter = OpenMeter(x, EBUR128_MODE_TRUE_PEAK);
  Feed(meter.get(), x, 0, x.frames());
  double peak = 0;
  for (unsigned c = 0; c < x.channel_count(); ++c) {
    double channel_peak = 0;
    ebur128_true_peak(meter.get(), c, &channel_peak);
    peak = std::max(peak, channel_peak);
  }
  return Decibels(peak);
}

double SeamRatio(const Sound& x) {
  // At most 2205 frames a side, and never more than half the sound, so the two stretches cannot
  // overlap.
  const std::size_t n = std::min(Frames(0.05), x.frames() / 2);
  // n = 3 gives 4 kinks, 2 of them at the seam; n = 2 would give only the 2 at the seam and leave
  // nothing to compare them with.
  if (n < 3) throw BakeError("a loop too short to judge its seam");
  // The last n frames, then the first n: the seam lies between positions n - 1 and n.
  std::vector<double> kinks(2 * n - 2, 0.0);
  for (const Signal& channel : x.channels) {
    // With n = 3 and 10 frames, positions 0 to 5 read frames 7, 8, 9, 0, 1, 2.
    const auto at = [&](std::size_t i) { return i < n ? channel[channel.size() - n + i] : channel[i - n]; };
    for (std::size_t i = 0; i + 2 < 2 * n; ++i) {
      kinks[i] = std::max(kinks[i], std::abs(at(i + 2) - 2 * at(i + 1) + at(i)));
    }
  }
  // Kink i spans positions i to i + 2, so only these two have samples on both sides of the seam.
  const double at_seam = std::max(kinks[n - 2], kinks[n - 1]);
  double elsewhere = 0;
  for (std::size_t i = 0; i < kinks.size(); ++i) {
    if (i != n - 2 && i != n - 1) elsewhere = std::max(elsewhere, kinks[i]);
  }
  // With no kink elsewhere the ratio has no divisor: a seam with a kink is then infinitely sharp,
  // one without scores 0.
  if (!(elsewhere > 0)) return at_seam > 0 ? std::numeric_limits<double>::infinity() : 0;
  return at_seam / elsewhere;
}

double QuietestDbfs(const Sound& x) {
  // Split into whole quarter seconds of near-equal length, as many as fit.
  const std::size_t parts = std::max<std::size_t>(1, x.frames() / Frames(0.25));
  double quietest = std::numeric_limits<double>::infinity();
  for (std::size_t p = 0; p < parts; ++p) {
    const std::size_t begin = x.frames() * p / parts;
    const std::size_t end = x.frames() * (p + 1) / parts;
    double sum = 0;
    double squares = 0;
    for (const Signal& channel : x.channels) {
      for (std::size_t i = begin; i < end; ++i) {
        sum += channel[i];
        squares += channel[i] * channel[i];
      }
    }
    const double count = static_cast<double>((end - begin) * x.channel_count());
    const double mean = sum / count;
    // Subtracting the squared mean keeps a constant offset from counting as level. Rounding can
    // take the difference just below 0, which the square root must not see.
    quietest = std::min(quietest, std::sqrt(std::max(squares / count - mean * mean, 0.0)));
  }
  return Decibels(quietest);
}

}  // namespace sound_baker
