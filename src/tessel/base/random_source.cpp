#include "tessel/base/random_source.h"

#include <utility>

#include "engine/random.h"

namespace tessel {
namespace {

RandomSource& Source() {
  static RandomSource source{
      .integer = [](int m) { return engine::Rules().Integer(m); },
      .real = [] { return engine::Rules().Real(); },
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
