#pragma once

// Seeded random numbers in two independent streams: the rules (what the game decides) and decoration
// (particles, wobbles). Drawing decoration never changes what the rules draw next, so a run with one
// seed repeats whatever the effects do.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed) { state_ = seed; }

  // Uniform in 1..m. An empty interval (m below 1) is logged and gives 1.
  int Integer(int m);
  // Uniform in low..high, both included; the bounds are swapped when given the wrong way round.
  int Integer(int low, int high);
  // Uniform in [0, 1).
  double Real();

 private:
  std::uint64_t Next();
  std::uint64_t Below(std::uint64_t bound);  // uniform in [0, bound), bound above 0
  std::uint64_t state_ = 0;
};

enum class RandomStream { kRules, kDecoration };

Random& Rules();
Random& Decoration();
Random& Stream(RandomStream stream);

// Seeds both streams from one number (each its own way, so they never run in step).
void SeedRandom(std::uint64_t seed);
// A seed taken from the wall clock, for a run without a given one.
std::uint64_t SeedFromTime();

}  // namespace engine
