#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sound_baker/measure.h"
#include "sound_baker/vorbis.h"

namespace sound_baker {

// What a sound is mastered to and judged by.
struct Target {
  double lufs;
  bool loop;
  Loudness loudness;
};

// The figures of an encoded sound, measured on its decoded form.
struct Figures {
  double seconds = 0;
  double lufs = 0;
  double true_peak_dbtp = 0;
  std::size_t bytes = 0;
  std::optional<double> seam;           // loops only
  std::optional<double> quietest_dbfs;  // loops only

  std::string Line() const;
};

// The limits of the checks.
inline constexpr double kLoudnessTolerance = 1;  // LU either side of the target
inline constexpr double kTruePeakLimit = -1;     // dBTP after encoding
inline constexpr double kPeakCeiling = -2;       // dBTP before encoding, since Vorbis may overshoot
inline constexpr double kSeamLimit = 1.5;        // a seam sharper than this clicks
inline constexpr double kGapLimit = -55;         // dBFS: a quieter quarter second is a hole in a loop
inline constexpr float kVorbisQuality = 0.4F;

// Cuts a one-shot where it has fallen 60 dB below its peak and fades that tail to zero over 50 ms.
Sound Trim(Sound x);

// Scales the sound to its target loudness, or less where the peak ceiling stops it. There is no limiter: a
// spiky sound that cannot reach its target fails the check.
Sound Normalise(Sound x, const Target& target);

// Measures the decoded sound and lists what fails: length, loudness, peak, and for a loop its seam and gaps.
struct Verdict {
  Figures figures;
  std::vector<std::string> faults;
};
Verdict Judge(const Sound& decoded, std::size_t expected_frames, std::size_t bytes, const Target& target);

// The whole mastering: checks the raw sound, trims a one-shot, normalises, encodes, decodes and judges.
struct Mastered {
  Bytes ogg;
  Verdict verdict;
};
Mastered Master(Sound x, const Target& target);

}  // namespace sound_baker
