#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sound_baker/signal.h"

namespace sound_baker {

// The random stream of one sound. Each sound is seeded by its own name, so editing one never changes another,
// and the generator and its distributions are written here so that no library version changes a bake.
class Random {
 public:
  explicit Random(std::string_view name);

  double Uniform(double low, double high);
  Signal Uniform(double low, double high, std::size_t count);
  double Normal();

 private:
  std::uint64_t Next();

  std::uint64_t state_[4]{};
  std::optional<double> spare_normal_;
};

}  // namespace sound_baker
