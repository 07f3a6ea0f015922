/*
 * Runs a scene's steps by an index that counts from 1, with 0 meaning not started. Process tests
 * and runs the current step, and Advance moves the index and starts the next one. Step callbacks
 * may replace the list they belong to, so calls into them are counted by CallScope and followed by
 * a generation check before the list is touched again.
 */
#include "stage/scene_tasker.h"

#include <utility>

#include "interface/story_text.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace stage {

// Lists replaced from inside a step's callback are freed once no callback runs any more.
struct SceneTasker::CallScope {
  explicit CallScope(SceneTasker& tasker) : tasker(tasker) { ++tasker.depth_; }
  ~CallScope() {
    if (--tasker.depth_ == 0) tasker.replaced_.clear();
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  SceneTasker& tasker;
};

void SceneTasker::Init() {
  Replace({});
  current_ = 0;
  label_.clear();
  clicked = false;
}

// The index stays where it is, so a new list plays from its first step only if Init came before.
void SceneTasker::AddTasks(std::vector<TaskRecord> list) {
  Replace(std::move(list));
}

void SceneTasker::Replace(std::vector<TaskRecord> list) {
  // Moving the vector keeps its records at their addresses, so the callback now running is not
  // destroyed under itself.
  if (depth_ > 0) replaced_.push_back(std::move(tasks_));
  tasks_ = std::move(list);
  ++generation_;
}

void SceneTasker::Setup() {
  Process();
}

TaskRecord* SceneTasker::Current() {
  if (current_ < 1 || current_ > static_cast<int>(tasks_.size())) return nullptr;
  return &tasks_[current_ - 1];
}

void SceneTasker::Process() {
  if (tessel::IsGamePaused()) return;
  // The first start takes up this call; the step's done test first runs in the next one.
  if (current_ == 0) {
    Advance();
    return;
  }
  TaskRecord* task = Current();
  if (!task) return;
  CallScope scope(*this);
  const unsigned generation = generation_;
  // The time is tested before it is reduced: with 1.0 left and frames of 0.25 it stands at 0 after
  // four calls, drops to -0.25 in the fifth, and the step ends in the sixth.
  const bool done = (task->isDone && task->isDone()) || (task->time && *task->time < 0);
  if (Stale(generation)) return;
  if (done) {
    if (task->onEnd) task->onEnd();
    if (Stale(generation)) return;
    clicked = false;
    Advance();
    return;
  }
  if (task->time) *task->time -= tessel::gDeltaTime;
  if (task->onRun) task->onRun();
}

void SceneTasker::Advance() {
  CallScope scope(*this);
  const unsigned generation = generation_;
  ++current_;
  if (TaskRecord* task = Current()) {
    if (task->onStart) task->onStart();
    if (Stale(generation)) return;
    // Cleared after onStart, so a click flagged before or during the start cannot end the new
    // step.
    clicked = false;
  }
  Update();
}

bool SceneTasker::ProcessClick(std::string_view item) {
  TaskRecord* task = Current();
  if (!task || !task->onClick) return false;
  CallScope scope(*this);
  return task->onClick(item);
}

void SceneTasker::SetTaskLabel(const TaskRecord& record) {
  label_ = record.name;
  ui::SetTaskLabel(label_);
}

void SceneTasker::Update() {
  if (const TaskRecord* task = Current()) SetTaskLabel(*task);
}

void SceneTasker::UpdateCurrentTaskName(std::string name) {
  TaskRecord* task = Current();
  // A step without a name keeps the panel's present label.
  if (!task || task->name.empty()) return;
  task->name = std::move(name);
  Update();
}

}  // namespace stage
