#pragma once

// The game's millisecond clock, counted from the start of the application. The real clock follows the
// wall; the stepped clock moves only when it is told to, so that a headless run repeats exactly.

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowMs() const = 0;
};

class RealClock final : public Clock {
 public:
  double NowMs() const override;
};

class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(double startMs = 0) : nowMs_(startMs) {}
  double NowMs() const override { return nowMs_; }
  void Advance(double ms) { nowMs_ += ms; }
  void Set(double ms) { nowMs_ = ms; }

 private:
  double nowMs_;
};

// The reading of the clock in force: the real one unless the app has put another in its place.
double NowMs();

// Puts a clock in force; null goes back to the real clock. The clock must outlive its use.
void UseClock(const Clock* clock);

// Puts a clock in force for a scope and restores the previous one (tests).
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* previous_;
};

}  // namespace engine
