#pragma once

// The clock that gResetTimer and CheckTimer read: milliseconds since the application started. The app
// installs the engine's clock at start-up, so that headless runs with a stepped clock stay repeatable;
// until then it reads 0.

#include <functional>

namespace tessel {

void SetClockSource(std::function<double()> msSinceStart);
double ClockMs();

}  // namespace tessel
