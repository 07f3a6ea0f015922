/*
 * Holds the one clock function in a static made on first use, and reads 0 while it is empty.
 */
#include "tessel/motion/clock_source.h"

#include <utility>

namespace tessel {
namespace {

std::function<double()>& Source() {
  static std::function<double()> source;
  return source;
}

}  // namespace

void SetClockSource(std::function<double()> msSinceStart) {
  Source() = std::move(msSinceStart);
}

double ClockMs() {
  return Source() ? Source()() : 0;
}

}  // namespace tessel
