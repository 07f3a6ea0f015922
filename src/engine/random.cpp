#include "engine/random.h"

#include <chrono>
#include <limits>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

// Mixes a seed so that nearby seeds give unrelated streams.
constexpr std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Sets the decoration stream apart from the rules stream of the same seed.
constexpr std::uint64_t kDecorationSalt = 0x6a09e667f3bcc909ULL;

// Seeded as SeedRandom(0) would, so the two streams differ even before the app seeds them.
Random rules_stream(Mix(0));
Random decoration_stream(Mix(kDecorationSalt));

}  // namespace

// SplitMix64: one word of state, a fixed increment and a strong output mix. Small, fast and good
// enough for a game, and its sequence for a seed is the same on every machine.
std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return Mix(state_);
}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Rejection keeps every value equally likely: draws from the short last round are thrown back.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  std::uint64_t x;
  do x = Next();
  while (x >= limit);
  return x % bound;
}

int Random::Integer(int m) {
  if (m < 1) {
    Log("Random: empty interval 1..{}", m);
    return 1;
  }
  return 1 + static_cast<int>(Below(static_cast<std::uint64_t>(m)));
}

int Random::Integer(int low, int high) {
  if (low > high) std::swap(low, high);
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(Below(span)));
}

double Random::Real() {
  // The top 53 bits fill a double's mantissa exactly, so the result is below 1.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

Random& Rules() {
  return rules_stream;
}

Random& Decoration() {
  return decoration_stream;
}

Random& Stream(RandomStream stream) {
  return stream == RandomStream::kRules ? rules_stream : decoration_stream;
}

void SeedRandom(std::uint64_t seed) {
  rules_stream.Seed(Mix(seed));
  decoration_stream.Seed(Mix(seed ^ kDecorationSalt));
}

std::uint64_t SeedFromTime() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace engine
