#pragma once

// gTransition: the one clock-driven scheduler of the game. It tweens the display properties of named
// items, runs delayed calls (timers) and calls that wait a number of updates (frame threads). Its
// update runs once per frame with the frame step; every time it takes is in milliseconds.
//
// Orders that callers rely on:
// - A completion never runs inside the call that starts its thread, nor inside the update that ends
//   it: it is queued there and runs at the start of the next update, newest thread first.
// - Threads are advanced newest first and write straight into the live item, so when two tweens
//   drive one property the older one's value is what stays.
// - Start values are read at the call, not when a delay ends.
// - It knows nothing of the game's pause flag.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/easing.h"

namespace tessel {

using ThreadId = int;

// The parameters of a tween. Any of the six properties that has a value is tweened.
struct TweenParams {
  double time = 0;                      // ms: the duration
  double delay = 0;                     // ms, waited again in every cycle of a repeating tween
  engine::Easing transition = nullptr;  // null: linear
  int iterations = 1;                   // 0 repeats without end
  std::optional<float> alpha, x, y, xScale, yScale, rotation;  // rotation in degrees
  std::function<void()> onComplete;
  std::function<void(double)> onRun;  // elapsed seconds since the thread began, delay included
};

class Transition {
 public:
  Transition();
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  // A tween from the item's current values to those in the parameters.
  ThreadId to(std::string_view item, TweenParams params);
  // A tween from the values in the parameters to the item's current values. The item is not set to
  // the start values now; it first receives them in the first update after the delay.
  ThreadId from(std::string_view item, TweenParams params);
  // A timer: onComplete after delayMs, repeated iterations times (0: without end).
  ThreadId performWithDelay(double delayMs, std::function<void()> onComplete, int iterations = 1,
                            std::function<void(double)> onRun = {}, double startTimeMs = 0);
  // onComplete is queued in the n-th update from now; called from inside an update, that update
  // counts as the first. n of 0 and 1 both mean the next update.
  ThreadId performInFrames(int n, std::function<void()> onComplete);

  // By id, newest thread first; true when found. None of them runs a callback.
  bool cancel(ThreadId id);
  bool complete(ThreadId id);  // finishes it in the next update
  bool pause(ThreadId id, bool paused);

  // Every thread whose target is the item, newest first; true when there was any.
  bool cancelThread(std::string_view item);
  bool completeThread(std::string_view item);
  bool pauseThread(std::string_view item, bool paused);
  bool hasThread(std::string_view item) const;

  void update(double dtMs);

  // Drops every thread and every queued completion and starts the ids again; the update count stays.
  void release();

  ThreadId id() const { return lastId_; }              // the last id handed out
  std::int64_t frame() const { return updateCount_; }  // updates performed since start-up
  std::size_t threadCount() const;

 private:
  enum class Kind { kTween, kTimer, kFrame };
  static constexpr std::size_t kPropertyCount = 6;

  struct Thread {
    ThreadId id = 0;
    Kind kind = Kind::kTimer;
    std::string target;
    std::uint8_t keys = 0;  // bit i set: property i is tweened
    std::array<float, kPropertyCount> keysStart{}, keysFinish{};
    engine::Easing transition = nullptr;
    double duration = 0, delay = 0, time = 0;
    int iterations = 1;
    std::int64_t dueFrame = 0;
    bool paused = false;
    bool cancelled = false;  // cancelled while the update walks the list; dropped at its end
    std::function<void()> onComplete;
    // Shared so that a call in progress survives the thread being dropped or the list growing.
    std::shared_ptr<const std::function<void(double)>> onRun;
  };

  ThreadId StartTween(std::string_view item, TweenParams params, bool fromGiven);
  Thread& Append(Kind kind);
  Thread* FindById(ThreadId id);
  void Drop(std::size_t index);
  void Advance(double dtMs);
  void Finish();

  std::vector<Thread> threads_;                   // creation order, newest last
  std::vector<std::function<void()>> callbacks_;  // queued by the last update
  std::vector<std::function<void()>> running_;    // the queue being run; kept for its capacity
  ThreadId lastId_ = 0;
  std::int64_t updateCount_ = 0;
  std::uint64_t releases_ = 0;  // tells a walk that release emptied the list under it
  bool walking_ = false;        // between the start of step 2 and the end of step 3
};

extern Transition gTransition;

}  // namespace tessel
