/*
 * Turns a name into a repeatable stream of numbers: the name is hashed, the hash is expanded into
 * four words of state, and each raw draw advances them. Uniform and normal values share that
 * stream, so adding or reordering a draw changes what follows.
 */
#include "sound_baker/random.h"

#include <cmath>
#include <numbers>

namespace sound_baker {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotate(std::uint64_t x, int bits) {
  // `bits` must lie between 1 and 63, since a shift by 64 is undefined.
  return (x << bits) | (x >> (64 - bits));
}

}  // namespace

Random::Random(std::string_view name) {
  std::uint64_t seed = 0xCBF29CE484222325ull;  // FNV-1a of the name
  for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  for (std::uint64_t& word : state_) word = SplitMix(seed);
}

std::uint64_t Random::Next() {  // xoshiro256**
  const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotate(state_[3], 45);
  return result;
}

double Random::Uniform(double low, double high) {
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
  const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;  // [0, 1)
  return low + (high - low) * unit;
}

Signal Random::Uniform(double low, double high, std::size_t count) {
  Signal values(count);
  for (double& value : values) value = Uniform(low, high);
  return values;
}

double Random::Normal() {
  if (spare_normal_) {
    const double value = *spare_normal_;
    spare_normal_.reset();
    return value;
  }
  // Taking the draw from 1 gives (0, 1], so the logarithm never sees 0. Each pair of draws yields
  // two normals; the second waits for the next call.
  const double radius = std::sqrt(-2 * std::log(1 - Uniform(0, 1)));  // Box and Muller
  const double angle = 2 * std::numbers::pi * Uniform(0, 1);
  spare_normal_ = radius * std::sin(angle);
  return radius * std::cos(angle);
}

}  // namespace sound_baker
