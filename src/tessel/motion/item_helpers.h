#pragma once

// The item helpers that stand on the tween engine: showing and hiding with optional fades, optional
// callbacks, deferred calls, step lists, the frame-clock reset and the pause flag. Durations here are
// seconds. Everything pending here belongs to gTransition and dies with it at a scene switch.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "tessel/motion/transition.h"

namespace tessel {

// Calls fn with the arguments when it is set. A callback that answers a bool answers false when unset;
// one that answers another type answers nothing; one that answers nothing is just skipped.
template <class R, class... Params, class... Args>
auto Callback(const std::function<R(Params...)>& fn, Args&&... args) {
  if constexpr (std::is_void_v<R>) {
    if (fn) fn(std::forward<Args>(args)...);
  } else if constexpr (std::is_same_v<R, bool>) {
    return fn ? fn(std::forward<Args>(args)...) : false;
  } else {
    return fn ? std::optional<R>(fn(std::forward<Args>(args)...)) : std::optional<R>();
  }
}

// A value, or a function that makes it.
template <class T, class... Params>
using ValueOrFunction = std::variant<T, std::function<T(Params...)>>;

// The value itself, or what the function makes of the arguments; nothing for an unset function.
template <class T, class... Params, class... Args>
std::optional<T> Functor(const std::variant<T, std::function<T(Params...)>>& x, Args&&... args) {
  if (const T* value = std::get_if<T>(&x)) return *value;
  const auto& fn = std::get<std::function<T(Params...)>>(x);
  if (!fn) return std::nullopt;
  return fn(std::forward<Args>(args)...);
}

// Visible. With a duration: alpha 0 at once, faded to 1, then onDone as the fade's completion. Without:
// alpha 1 and onDone before it returns.
void ShowItem(std::string_view name, std::optional<double> seconds = {}, std::function<void()> onDone = {});
// With a duration: alpha 1 at once, faded to 0, then invisible and onDone. Without: invisible, alpha 0
// and onDone before it returns.
void HideItem(std::string_view name, std::optional<double> seconds = {}, std::function<void()> onDone = {});
void EnableItem(std::string_view name, bool visible, std::optional<double> seconds = {},
                std::function<void()> onDone = {});

// Each item to its own visibility, alpha untouched, in the order given.
void EnableItems(const std::vector<std::pair<std::string, bool>>& visibility);
// With a duration, ShowItem or HideItem for every item; without, only the visibility (alpha untouched,
// unlike ShowItem and HideItem).
void EnableItems(const std::vector<std::string>& items, bool visible, std::optional<double> seconds = {});

// Calls fn with each item followed by the extra arguments.
template <class Fn, class Items, class... Extra>
void ForEachItem(Fn&& fn, const Items& items, const Extra&... extra) {
  for (const auto& item : items) fn(item, extra...);
}

// The object, its named descendants and its frame sequence. Its tweens go on, writing nothing.
void RemoveItem(std::string_view name);

// After that many seconds of frame time: queued in the update that reaches it and run at the start of
// the next, so a delay of 0 still waits two updates. Without a delay, at once.
void DelayedExec(std::optional<double> seconds, std::function<void()> fn);
// At the start of the third update after a call between updates, of the second after a call from
// inside an update.
void NextFrameExec(std::function<void()> fn);

// One step of AnimactionStart. With a target the step is also a tween of it (its time is set from
// `time`, its completion ends the step); without one it calls onStart and waits `time`.
struct AnimactionStep {
  double time = 0;  // seconds
  TweenParams tween;
  std::function<void()> onStart, onEnd;
};
// Runs the steps one after another; each step's onEnd comes before the next step starts.
void AnimactionStart(std::vector<AnimactionStep> steps, std::string_view target = {});

// Restarts the frame step from the clock's reading now.
void gResetTimer();

void PauseGame(bool paused);
bool IsGamePaused();

}  // namespace tessel
