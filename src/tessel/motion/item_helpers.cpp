/*
 * Shows, hides and sequences items by combining EnableWindow with the fades of gEffects and the
 * timers of gTransition. A call with a duration returns at once and finishes in a later
 * completion; one without does its work before returning. Step lists advance by letting the
 * completion of each step start the next, so nothing polls them.
 */
#include "tessel/motion/item_helpers.h"

#include <memory>

#include "engine/clock.h"
#include "engine/log.h"
#include "tessel/base/globals.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"

namespace tessel {
namespace {

using StepList = std::shared_ptr<const std::vector<AnimactionStep>>;

// The completion holds the shared list, which keeps the steps alive between updates. Cancelling
// the target's tween breaks the chain: neither that step's onEnd nor a later step runs.
void RunStep(const StepList& steps, std::size_t index, const std::string& target) {
  if (index >= steps->size()) return;
  const AnimactionStep& step = (*steps)[index];
  auto endStep = [steps, index, target] {
    Callback((*steps)[index].onEnd);
    RunStep(steps, index + 1, target);
  };
  if (target.empty()) {
    Callback(step.onStart);
    gTransition.performWithDelay(step.time * 1000, std::move(endStep));
    return;
  }
  // The list is const and shared, so the tween is copied; its own time and onComplete are
  // replaced.
  TweenParams tween = step.tween;
  tween.time = step.time * 1000;
  tween.onComplete = std::move(endStep);
  gTransition.to(target, std::move(tween));
}

}  // namespace

void ShowItem(std::string_view name, std::optional<double> seconds, std::function<void()> onDone) {
  EnableWindow(name, true);
  if (seconds) {
    gEffects::Fade(name, *seconds, 0.f, 1.f, 0, std::move(onDone));
    return;
  }
  gEffects::Set(name, {.alpha = 1});
  Callback(onDone);
}

void HideItem(std::string_view name, std::optional<double> seconds, std::function<void()> onDone) {
  if (seconds) {
    // Invisible only once the fade has ended, or it would not be seen. If the fade is cancelled,
    // the item stays visible and onDone does not run.
    gEffects::Fade(name, *seconds, 1.f, 0.f, 0, [name = std::string(name), onDone = std::move(onDone)] {
      EnableWindow(name, false);
      Callback(onDone);
    });
    return;
  }
  EnableWindow(name, false);
  gEffects::Set(name, {.alpha = 0});
  Callback(onDone);
}

void EnableItem(std::string_view name, bool visible, std::optional<double> seconds,
                std::function<void()> onDone) {
  if (visible) {
    ShowItem(name, seconds, std::move(onDone));
  } else {
    HideItem(name, seconds, std::move(onDone));
  }
}

void EnableItems(const std::vector<std::pair<std::string, bool>>& visibility) {
  for (const auto& [name, visible] : visibility) EnableWindow(name, visible);
}

void EnableItems(const std::vector<std::string>& items, bool visible, std::optional<double> seconds) {
  for (const std::string& name : items) {
    if (!seconds) {
      EnableWindow(name, visible);
    } else if (visible) {
      ShowItem(name, seconds);
    } else {
      HideItem(name, seconds);
    }
  }
}

void RemoveItem(std::string_view name) {
  gSDK::RemoveObject(name);
}

void DelayedExec(std::optional<double> seconds, std::function<void()> fn) {
  // Only a warning: an empty function still gets its timer, and nothing is called at the end.
  if (!fn) engine::Log("WARNING: DelayedExec empty callback");
  if (seconds) {
    gTransition.performWithDelay(*seconds * 1000, std::move(fn));
  } else {
    Callback(fn);
  }
}

void NextFrameExec(std::function<void()> fn) {
  if (!fn) engine::Log("WARNING: NextFrameExec empty callback");
  // Called between updates at count 10, it is due at count 11: the first update passes it over,
  // the second queues it and the third runs it.
  gTransition.performInFrames(2, std::move(fn));
}

void AnimactionStart(std::vector<AnimactionStep> steps, std::string_view target) {
  RunStep(std::make_shared<const std::vector<AnimactionStep>>(std::move(steps)), 0, std::string(target));
}

void gResetTimer() {
  // One reading feeds all the clock values, so the seconds and milliseconds agree and the step is
  // exactly 0.
  gTimerMsc = engine::NowMs();
  gTimer = gTimerMsc / 1000;
  gPrevTimer = gTimerMsc;
  gDeltaTime = gDeltaTimeMsc = 0;
}

// Sets the flag alone; the threads of gTransition are not paused here.
void PauseGame(bool paused) {
  gGamePaused = paused;
}

bool IsGamePaused() {
  return gGamePaused;
}

}  // namespace tessel
