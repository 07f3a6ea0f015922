#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sound_baker {

// Every fault of a bake; the tool prints it after the source's name and fails the build.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kRate = 44100;  // the mixer opens at this rate, so loops repeat sample for sample

std::size_t Frames(double seconds);

// One channel of sound at kRate. Arithmetic works sample by sample on signals of one length.
class Signal {
 public:
  Signal() = default;
  explicit Signal(std::size_t frames, double value = 0) : samples_(frames, value) {}
  explicit Signal(std::vector<double> samples) : samples_(std::move(samples)) {}

  std::size_t size() const { return samples_.size(); }
  bool empty() const { return samples_.empty(); }
  double& operator[](std::size_t at) { return samples_[at]; }
  double operator[](std::size_t at) const { return samples_[at]; }
  double* data() { return samples_.data(); }
  const double* data() const { return samples_.data(); }
  auto begin() { return samples_.begin(); }
  auto end() { return samples_.end(); }
  auto begin() const { return samples_.begin(); }
  auto end() const { return samples_.end(); }
  void resize(std::size_t frames) { samples_.resize(frames); }

  Signal& operator*=(double factor);
  Signal& operator+=(double offset);
  Signal& operator*=(const Signal& other);
  Signal& operator+=(const Signal& other);
  Signal& operator/=(const Signal& other);

 private:
  std::vector<double> samples_;
};

inline Signal operator*(Signal x, double factor) {
  return x *= factor;
}
inline Signal operator*(double factor, Signal x) {
  return x *= factor;
}
inline Signal operator+(Signal x, double offset) {
  return x += offset;
}
inline Signal operator+(double offset, Signal x) {
  return x += offset;
}
inline Signal operator*(Signal x, const Signal& y) {
  return x *= y;
}
inline Signal operator+(Signal x, const Signal& y) {
  return x += y;
}
inline Signal operator/(Signal x, const Signal& y) {
  return x /= y;
}

// The signal with `function` applied to every sample.
template <class Function>
Signal Map(Signal x, Function function) {
  for (double& sample : x) sample = function(sample);
  return x;
}

// Time in seconds of each frame of a sound that lasts `seconds`.
Signal Clock(double seconds);

// One or two channels of one length: mono effects stay mono, and the mixer plays them on both speakers.
struct Sound {
  std::vector<Signal> channels;

  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
  std::size_t channel_count() const { return channels.size(); }
  Sound& operator*=(double factor);
};

Sound Mono(Signal x);

}  // namespace sound_baker
