#pragma once

// Where the framework's random numbers come from: the engine's rules stream, so that a seeded run
// repeats. Tests put a scripted source in its place.

#include <functional>

namespace tessel {

struct RandomSource {
  std::function<int(int m)> integer;  // uniform in 1..m
  std::function<double()> real;       // uniform in [0, 1)
};

// A source with a missing function keeps the previous one for that function.
void SetRandomSource(RandomSource source);

const RandomSource& GetRandomSource();

// Uniform in 1..m; 1 for an m below 1.
int RandomInteger(int m);
// Uniform in [0, 1).
double RandomReal();

}  // namespace tessel
