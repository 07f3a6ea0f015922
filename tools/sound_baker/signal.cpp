/*
 * Implements the conversion from seconds to frames and the arithmetic on signals. The compound
 * operators change their left side in place; those that take a second signal compare lengths
 * first, so a mismatch throws before any sample is altered.
 */
#include "sound_baker/signal.h"

#include <cmath>

namespace sound_baker {
namespace {

void RequireSameLength(const Signal& a, const Signal& b) {
  if (a.size() != b.size()) {
    throw BakeError("signals of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
                    " frames cannot be combined sample by sample");
  }
}

}  // namespace

// Rounds to the nearest frame, so a product just below a whole number does not lose one. `seconds`
// must not be negative, as the result is unsigned.
std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kRate));
}

Signal& Signal::operator*=(double factor) {
  for (double& sample : samples_) sample *= factor;
  return *this;
}

Signal& Signal::operator+=(double offset) {
  for (double& sample : samples_) sample += offset;
  return *this;
}

Signal& Signal::operator*=(const Signal& other) {
  RequireSameLength(*this, other);
  for (std::size_t i = 0; i < size(); ++i) samples_[i] *= other[i];
  return *this;
}

Signal& Signal::operator+=(const Signal& other) {
  RequireSameLength(*this, other);
  for (std::size_t i = 0; i < size(); ++i) samples_[i] += other[i];
  return *this;
}

Signal& Signal::operator/=(const Signal& other) {
  RequireSameLength(*this, other);
  for (std::size_t i = 0; i < size(); ++i) samples_[i] /= other[i];
  return *this;
}

Signal Clock(double seconds) {
  Signal t(Frames(seconds));
  // Dividing the index keeps rounding errors from adding up. Clock(1) ends at 44099 / 44100, not
  // at 1.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<double>(i) / kRate;
  return t;
}

Sound& Sound::operator*=(double factor) {
  for (Signal& channel : channels) channel *= factor;
  return *this;
}

Sound Mono(Signal x) {
  Sound sound;
  sound.channels.push_back(std::move(x));
  return sound;
}

}  // namespace sound_baker
