#include "tessel/motion/transition.h"

#include <algorithm>
#include <cmath>

#include "engine/display_object.h"
#include "tessel/display/registry.h"

namespace tessel {

Transition gTransition;

namespace {

// The six tweenable properties, in the order of the key bits.
float& Property(engine::DisplayObject& object, std::size_t index) {
  switch (index) {
    case 0:
      return object.alpha;
    case 1:
      return object.x;
    case 2:
      return object.y;
    case 3:
      return object.xScale;
    case 4:
      return object.yScale;
    default:
      return object.rotation;
  }
}

std::array<std::optional<float>, 6> GivenProperties(const TweenParams& params) {
  return {params.alpha, params.x, params.y, params.xScale, params.yScale, params.rotation};
}

}  // namespace

Transition::Transition() = default;
Transition::~Transition() = default;

ThreadId Transition::to(std::string_view item, TweenParams params) {
  return StartTween(item, std::move(params), false);
}

ThreadId Transition::from(std::string_view item, TweenParams params) {
  return StartTween(item, std::move(params), true);
}

ThreadId Transition::StartTween(std::string_view item, TweenParams params, bool fromGiven) {
  engine::DisplayObject* object = gSDK::GetObject(item);
  Thread& thread = Append(Kind::kTween);
  thread.target = std::string(item);
  // Without an item there is nothing to read the other end from: the thread still keeps its time
  // and its completion, like a timer bound to the name.
  if (object) {
    const auto given = GivenProperties(params);
    for (std::size_t i = 0; i < kPropertyCount; ++i) {
      if (!given[i]) continue;
      thread.keys |= static_cast<std::uint8_t>(1u << i);
      const float current = Property(*object, i);
      thread.keysStart[i] = fromGiven ? *given[i] : current;
      thread.keysFinish[i] = fromGiven ? current : *given[i];
    }
  }
  thread.duration = params.time;
  thread.delay = params.delay;
  thread.transition = params.transition;
  thread.iterations = params.iterations;
  thread.onComplete = std::move(params.onComplete);
  if (params.onRun)
    thread.onRun = std::make_shared<const std::function<void(double)>>(std::move(params.onRun));
  return thread.id;
}

ThreadId Transition::performWithDelay(double delayMs, std::function<void()> onComplete, int iterations,
                                      std::function<void(double)> onRun, double startTimeMs) {
  Thread& thread = Append(Kind::kTimer);
  thread.delay = delayMs;
  thread.time = startTimeMs;
  thread.iterations = iterations;
  thread.onComplete = std::move(onComplete);
  if (onRun) thread.onRun = std::make_shared<const std::function<void(double)>>(std::move(onRun));
  return thread.id;
}

ThreadId Transition::performInFrames(int n, std::function<void()> onComplete) {
  Thread& thread = Append(Kind::kFrame);
  thread.dueFrame = updateCount_ + n - 1;
  thread.onComplete = std::move(onComplete);
  return thread.id;
}

Transition::Thread& Transition::Append(Kind kind) {
  Thread& thread = threads_.emplace_back();
  thread.id = ++lastId_;
  thread.kind = kind;
  return thread;
}

Transition::Thread* Transition::FindById(ThreadId id) {
  for (auto it = threads_.rbegin(); it != threads_.rend(); ++it) {
    if (it->id == id && !it->cancelled) return &*it;
  }
  return nullptr;
}

void Transition::Drop(std::size_t index) {
  // While the update walks the list, indices must hold: mark now, erase at the end of the walk.
  if (walking_) {
    threads_[index].cancelled = true;
  } else {
    threads_.erase(threads_.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

bool Transition::cancel(ThreadId id) {
  for (std::size_t i = threads_.size(); i-- > 0;) {
    if (threads_[i].id == id && !threads_[i].cancelled) {
      Drop(i);
      return true;
    }
  }
  return false;
}

bool Transition::complete(ThreadId id) {
  Thread* thread = FindById(id);
  if (!thread) return false;
  // A frame thread has no duration: it becomes due in the next update.
  if (thread->kind == Kind::kFrame) {
    thread->dueFrame = updateCount_;
  } else {
    thread->time = thread->duration + thread->delay;
  }
  return true;
}

bool Transition::pause(ThreadId id, bool paused) {
  Thread* thread = FindById(id);
  if (!thread) return false;
  thread->paused = paused;
  return true;
}

bool Transition::cancelThread(std::string_view item) {
  bool any = false;
  for (std::size_t i = threads_.size(); i-- > 0;) {
    const Thread& thread = threads_[i];
    if (thread.kind == Kind::kTween && !thread.cancelled && thread.target == item) {
      Drop(i);
      any = true;
    }
  }
  return any;
}

bool Transition::completeThread(std::string_view item) {
  bool any = false;
  for (auto it = threads_.rbegin(); it != threads_.rend(); ++it) {
    if (it->kind == Kind::kTween && !it->cancelled && it->target == item) {
      it->time = it->duration + it->delay;
      any = true;
    }
  }
  return any;
}

bool Transition::pauseThread(std::string_view item, bool paused) {
  bool any = false;
  for (auto it = threads_.rbegin(); it != threads_.rend(); ++it) {
    if (it->kind == Kind::kTween && !it->cancelled && it->target == item) {
      it->paused = paused;
      any = true;
    }
  }
  return any;
}

bool Transition::hasThread(std::string_view item) const {
  return std::any_of(threads_.begin(), threads_.end(), [item](const Thread& thread) {
    return thread.kind == Kind::kTween && !thread.cancelled && thread.target == item;
  });
}

std::size_t Transition::threadCount() const {
  return static_cast<std::size_t>(std::count_if(threads_.begin(), threads_.end(),
                                                [](const Thread& thread) { return !thread.cancelled; }));
}

void Transition::update(double dtMs) {
  // 1. The completions that the previous update queued, in queue order. A callback may release the
  // engine (a scene switch); what it dropped does not run.
  running_.clear();
  running_.swap(callbacks_);
  const std::uint64_t releases = releases_;
  for (const auto& callback : running_) {
    if (releases_ != releases) break;
    if (callback) callback();
  }
  running_.clear();

  walking_ = true;
  Advance(dtMs);
  Finish();
  walking_ = false;
  ++updateCount_;
}

void Transition::Advance(double dtMs) {
  // 2. Newest first, so that the older of two tweens on one property writes last. Threads that an
  // onRun creates land above the walk and wait for the next update.
  const std::uint64_t releases = releases_;
  for (std::size_t i = threads_.size(); i-- > 0;) {
    if (threads_[i].cancelled) continue;
    if (!threads_[i].paused) {
      threads_[i].time += dtMs;
      if (threads_[i].onRun) {
        const auto onRun = threads_[i].onRun;
        (*onRun)(threads_[i].time / 1000);
        if (releases_ != releases) return;
      }
    }
    const Thread& thread = threads_[i];  // the call above may have grown the list
    if (thread.cancelled || thread.kind != Kind::kTween || thread.keys == 0) continue;
    if (thread.time < thread.delay) continue;
    // Looked up afresh every update; a tween whose item is gone writes nothing.
    engine::DisplayObject* object = gSDK::GetObject(thread.target);
    if (!object) continue;
    const bool done = thread.time >= thread.duration + thread.delay;
    const double eased =
        done ? 1
             : engine::EaseFactor(thread.transition,
                                  std::clamp((thread.time - thread.delay) / thread.duration, 0.0, 1.0));
    for (std::size_t p = 0; p < kPropertyCount; ++p) {
      if (!(thread.keys & (1u << p))) continue;
      Property(*object, p) = done ? thread.keysFinish[p]
                                  : static_cast<float>(std::lerp(double{thread.keysStart[p]},
                                                                 double{thread.keysFinish[p]}, eased));
    }
  }
}

void Transition::Finish() {
  // 3. Newest first, so that completions are queued, and later run, newest thread first.
  for (std::size_t i = threads_.size(); i-- > 0;) {
    Thread& thread = threads_[i];
    if (thread.cancelled) continue;
    if (thread.kind == Kind::kFrame) {
      if (thread.dueFrame > updateCount_) continue;
      if (thread.onComplete) callbacks_.push_back(std::move(thread.onComplete));
      thread.cancelled = true;
      continue;
    }
    const double cycle = thread.duration + thread.delay;
    if (thread.time < cycle) continue;
    if (thread.iterations == 0 || thread.iterations > 1) {
      if (thread.onComplete) callbacks_.push_back(thread.onComplete);
      thread.time -= cycle;  // the overshoot carries into the next cycle
      if (thread.iterations > 1) --thread.iterations;
    } else {
      if (thread.onComplete) callbacks_.push_back(std::move(thread.onComplete));
      thread.cancelled = true;
    }
  }
  std::erase_if(threads_, [](const Thread& thread) { return thread.cancelled; });
}

void Transition::release() {
  threads_.clear();
  callbacks_.clear();
  lastId_ = 0;
  ++releases_;
}

}  // namespace tessel
