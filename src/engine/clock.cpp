#include "engine/clock.h"

#include <chrono>

namespace engine {
namespace {

// Taken during static initialisation, which is as close to the application's start as the program gets.
const std::chrono::steady_clock::time_point start_time = std::chrono::steady_clock::now();

const RealClock real_clock;
const Clock* clock_in_force = &real_clock;

}  // namespace

double RealClock::NowMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_time).count();
}

double NowMs() {
  return clock_in_force->NowMs();
}

void UseClock(const Clock* clock) {
  clock_in_force = clock ? clock : &real_clock;
}

ScopedClock::ScopedClock(const Clock& clock) : previous_(clock_in_force) {
  UseClock(&clock);
}

ScopedClock::~ScopedClock() {
  UseClock(previous_);
}

}  // namespace engine
