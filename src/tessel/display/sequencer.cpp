/*
 * Plays frame sequences on named items. A sequence is a shared list of frames with their times; a
 * thread is one item's position in a sequence, and active_ names the items now playing. The usual
 * order is addSequence, addThread, prepare, then play, after which update moves the playing
 * threads on. A completion found in one update is queued and runs at the start of the next,
 * outside the loop over the threads.
 */
#include "tessel/display/sequencer.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace tessel {

FrameSequencer gSequencer;

void FrameSequencer::addSequence(const SequenceDef& definition) {
  Sequence sequence{
      .frames = definition.frames, .framesTime = definition.time, .loopCount = definition.loopCount};
  if (definition.start && definition.count) {
    // Both ends are included and follow any frames listed explicitly: start 5 with count 3 appends
    // 5, 6, 7 and 8.
    for (int frame = *definition.start; frame <= *definition.start + *definition.count; ++frame) {
      sequence.frames.push_back(frame);
    }
  }
  // An empty sequence must not be stored: prepare takes its first frame and Step indexes into it.
  if (sequence.frames.empty()) engine::Fatal("Undefines sequence frames '" + definition.name + "'");
  // A thread holds its own shared pointer, so redefining a name leaves threads already prepared on
  // the old sequence until their next prepare.
  sequences_.insert_or_assign(definition.name, std::make_shared<const Sequence>(std::move(sequence)));
}

void FrameSequencer::add(const SequenceDef& definition) {
  if (!definition.name.empty()) addSequence(definition);
}

void FrameSequencer::addThread(std::string_view item, FrameSetter setFrame) {
  // Replaces the whole thread, so its sequence and completion are gone and prepare is needed
  // again. The pause takes a playing item off the active list.
  threads_.insert_or_assign(std::string(item), Thread{.setFrame = std::move(setFrame)});
  pause(item);
}

void FrameSequencer::removeThread(std::string_view item) {
  if (const auto it = threads_.find(item); it != threads_.end()) threads_.erase(it);
  pause(item);
}

void FrameSequencer::prepare(std::string_view item, std::string_view name, SequenceCallback onComplete) {
  const auto found = sequences_.find(name);
  if (found == sequences_.end()) engine::Fatal("prepare: Sequence '" + std::string(name) + "' not found");
  // Creates the thread if there is none, so the lookup on the next line finds one.
  resetThread(item);
  Thread& thread = threads_.find(item)->second;
  thread.sequence = found->second;
  thread.frameTime = FrameTimeAt(*thread.sequence, 1);
  thread.onComplete = std::move(onComplete);
  // The first frame is shown here because Step calls the setter only when the position changes.
  if (thread.setFrame) {
    const FrameSetter setFrame = thread.setFrame;  // it may replace the thread
    setFrame(found->second->frames.front());
  }
}

void FrameSequencer::resetThread(std::string_view item) {
  auto it = threads_.find(item);
  if (it == threads_.end()) it = threads_.emplace(std::string(item), Thread{}).first;
  it->second.currentFrame = 1;
  it->second.time = 0;
  it->second.loop = 0;
}

// Goes on from the stored position and loop count; to start over, call prepare or resetThread
// first. An item already playing is not added again, or it would be stepped twice in each update.
void FrameSequencer::play(std::string_view item) {
  if (!threads_.contains(item) || isPlaying(item)) return;
  active_.emplace_back(item);
}

void FrameSequencer::pause(std::string_view item) {
  std::erase(active_, item);
}

bool FrameSequencer::isPlaying(std::string_view item) const {
  return std::find(active_.begin(), active_.end(), item) != active_.end();
}

std::optional<int> FrameSequencer::shownFrame(std::string_view item) const {
  const auto it = threads_.find(item);
  if (it == threads_.end() || !it->second.sequence) return std::nullopt;
  return it->second.sequence->frames[static_cast<std::size_t>(it->second.currentFrame - 1)];
}

// Positions count from 1. A single number serves all positions, a function is asked for each, and
// a list is indexed: {100, 50} gives 50 for position 2 and 0 for position 3. With a time of 0 the
// frame changes at the next update that has a positive step.
double FrameSequencer::FrameTimeAt(const Sequence& sequence, int position) {
  return std::visit(
      [position](const auto& time) -> double {
        using T = std::decay_t<decltype(time)>;
        if constexpr (std::is_same_v<T, double>) {
          return time;
        } else if constexpr (std::is_same_v<T, FrameTimeFunction>) {
          return time ? time(position) : 0.0;
        } else {
          const auto index = static_cast<std::size_t>(position - 1);
          return index < time.size() ? time[index] : 0.0;
        }
      },
      sequence.framesTime);
}

bool FrameSequencer::Step(Thread& thread, double dtMs) {
  const Sequence& sequence = *thread.sequence;
  const int last = static_cast<int>(sequence.frames.size());
  const int shown = thread.currentFrame;
  bool ended = false;
  thread.time += dtMs;
  // The time must be exceeded, not just reached: a frame of 100 ms with steps of 50 changes on the
  // third update, at 150.
  if (thread.time > thread.frameTime) {
    thread.time = 0;  // the excess is dropped: a frame lasts a whole number of updates
    int position = shown + 1;
    if (position > last) {
      position = 1;
      // With three frames and a loopCount of 2 the positions run 1, 2, 3, 1, 2, 3 and the thread
      // ends resting on 3. A loopCount of 0 or less repeats without end.
      if (sequence.loopCount > 0 && ++thread.loop == sequence.loopCount) {
        position = last;
        ended = true;
      }
    }
    thread.currentFrame = position;
    thread.frameTime = FrameTimeAt(sequence, position);
  }
  if (thread.currentFrame != shown && thread.setFrame) {
    thread.setFrame(sequence.frames[static_cast<std::size_t>(thread.currentFrame - 1)]);
  }
  return ended;
}

void FrameSequencer::update(double dtMs) {
  const std::uint64_t drops = drops_;
  // The queue is emptied into a temporary list before the calls. dropCompletions cannot reach that
  // list, so the change of drops_ is what stops the loop.
  for (const auto& callback : std::exchange(callbacks_, {})) {
    if (drops_ != drops) break;  // a completion switched the scene: the rest belonged to the old one
    if (callback) callback();
  }
  // Setters only show frames, but work on a copy all the same: the list is small.
  const std::vector<std::string> playing = active_;
  for (auto name = playing.rbegin(); name != playing.rend(); ++name) {
    const auto it = threads_.find(*name);
    // A setter called earlier in this loop may have removed or paused the item, and play accepts a
    // thread that was never prepared.
    if (it == threads_.end() || !it->second.sequence || !isPlaying(*name)) continue;
    Thread& thread = it->second;
    if (Step(thread, dtMs)) {
      pause(*name);
      // The completion is copied into the queue, so it still runs if the thread is replaced or
      // removed before the next update.
      if (thread.onComplete) callbacks_.push_back(thread.onComplete);
    }
  }
}

// Drops only the waiting completions; threads and the active list stay as they are.
void FrameSequencer::dropCompletions() {
  callbacks_.clear();
  ++drops_;
}

}  // namespace tessel
