#include "tessel/base/random_source.h"

#include <random>
#include <utility>

namespace tessel {
namespace {

std::mt19937& OwnGenerator() {
  static std::mt19937 generator(1);
  return generator;
}

RandomSource& Source() {
  static RandomSource source{
      .integer = [](int m) { return std::uniform_int_distribution<int>(1, m)(OwnGenerator()); },
      .real = [] { return std::uniform_real_distribution<double>(0, 1)(OwnGenerator()); },
  };
  return source;
}

}  // namespace

void SetRandomSource(RandomSource source) {
  if (source.integer) Source().integer = std::move(source.integer);
  if (source.real) Source().real = std::move(source.real);
}

const RandomSource& GetRandomSource() {
  return Source();
}

int RandomInteger(int m) {
  if (m < 1) return 1;
  return Source().integer(m);
}

double RandomReal() {
  return Source().real();
}

}  // namespace tessel
