/*
 * Brings a raw sound to its target loudness, encodes it and checks the outcome. Master runs the
 * chain: it refuses unusable input, trims a one-shot, normalises, encodes, then decodes its own
 * output and has Judge measure that. Unusable input throws BakeError, whereas a sound that misses
 * a limit still comes back, with its faults listed in the verdict.
 */
#include "sound_baker/master.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sound_baker {

std::string Figures::Line() const {
  std::string line = fmt::format("{:6.2f} s {:6.1f} LUFS {:5.1f} dBTP {:5.0f} kB", seconds, lufs,
                                 true_peak_dbtp, static_cast<double>(bytes) / 1000);
  if (seam) line += fmt::format("  seam {:.2f}", *seam);
  if (quietest_dbfs) line += fmt::format("  quietest {:.0f} dBFS", *quietest_dbfs);
  return line;
}

Sound Trim(Sound x) {
  // The loudest channel at each frame decides, so that all channels are cut at the same place.
  std::vector<double> level(x.frames(), 0.0);
  for (const Signal& channel : x.channels) {
    for (std::size_t i = 0; i < channel.size(); ++i) level[i] = std::max(level[i], std::abs(channel[i]));
  }
  // Needs at least one frame; Master sees to that by refusing silence first.
  const double threshold = *std::max_element(level.begin(), level.end()) / 1000;
  std::size_t length = level.size();
  while (length > 0 && !(level[length - 1] > threshold)) --length;
  // A short sound fades over its last quarter instead: one of 0.1 s over 25 ms. The factor reaches
  // exactly 0 on the last frame.
  const double fade = std::min(static_cast<double>(Frames(0.05)), static_cast<double>(length) / 4);
  for (Signal& channel : x.channels) {
    channel.resize(length);
    for (std::size_t i = 0; i < length; ++i)
      channel[i] *= std::min(static_cast<double>(length - 1 - i) / fade, 1.0);
  }
  return x;
}

Sound Normalise(Sound x, const Target& target) {
  // The smaller gain wins. For a target of -20 LUFS, a sound at -26 LUFS with a peak of -5 dBTP
  // wants 6 dB but gets 3, ends at -23 LUFS, and Judge then faults it.
  const double gain_db =
      std::min(target.lufs - LoudnessLufs(x, target.loudness), kPeakCeiling - TruePeakDbtp(x));
  x *= std::pow(10, gain_db / 20);
  return x;
}

// Faults are gathered and not thrown, so one run reports them all beside the full figures.
Verdict Judge(const Sound& decoded, std::size_t expected_frames, std::size_t bytes, const Target& target) {
  Verdict verdict;
  Figures& f = verdict.figures;
  f.seconds = static_cast<double>(decoded.frames()) / kRate;
  f.lufs = LoudnessLufs(decoded, target.loudness);
  f.true_peak_dbtp = TruePeakDbtp(decoded);
  f.bytes = bytes;
  auto& faults = verdict.faults;
  if (decoded.frames() != expected_frames) {
    faults.push_back(
        fmt::format("length changed: {} frames decoded from {}", decoded.frames(), expected_frames));
  }
  if (std::abs(f.lufs - target.lufs) > kLoudnessTolerance) {
    faults.push_back(fmt::format("off its loudness: {:.1f} LUFS, target {} ± {}", f.lufs, target.lufs,
                                 kLoudnessTolerance));
  }
  if (f.true_peak_dbtp > kTruePeakLimit) {
    faults.push_back(fmt::format("true peak {:.1f} dBTP, above {}", f.true_peak_dbtp, kTruePeakLimit));
  }
  // For a one-shot both figures stay unset, and Line leaves them out.
  if (target.loop) {
    f.seam = SeamRatio(decoded);
    f.quietest_dbfs = QuietestDbfs(decoded);
    if (*f.seam > kSeamLimit)
      faults.push_back(fmt::format("click at the seam: {:.2f}, above {}", *f.seam, kSeamLimit));
    if (*f.quietest_dbfs < kGapLimit) {
      faults.push_back(
          fmt::format("gap: a quarter second at {:.0f} dBFS, below {}", *f.quietest_dbfs, kGapLimit));
    }
  }
  return verdict;
}

Mastered Master(Sound x, const Target& target) {
  bool audible = false;
  for (const Signal& channel : x.channels) {
    for (const double sample : channel) {
      if (!std::isfinite(sample)) throw BakeError("the sound holds a value that is not a number");
      audible = audible || sample != 0;
    }
  }
  if (!audible) throw BakeError("the sound is silent");
  // A loop keeps every frame, since a cut or a fade at its end would spoil the join with its
  // start.
  if (!target.loop) x = Trim(std::move(x));
  x = Normalise(std::move(x), target);
  Mastered mastered;
  mastered.ogg = EncodeVorbis(x, kVorbisQuality);
  // `x` is already trimmed here, so its length is the one the decoded sound must match.
  mastered.verdict = Judge(DecodeVorbis(mastered.ogg), x.frames(), mastered.ogg.size(), target);
  return mastered;
}

}  // namespace sound_baker
