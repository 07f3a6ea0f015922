#pragma once

// The scene's play as a list of steps run one after another: an intro pause, a story text, a search, a
// reward dialog, a conversation, a puzzle. gSceneTasker runs the current step every frame, hands it the
// clicks that reach the end of the click dispatch, and moves on when the step is done: at most one step
// ends and one starts per frame, the next one starting in the frame in which the last one ended.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

// One step. Every field but the name is optional.
struct TaskRecord {
  std::string name;               // the label key: while current, the panel shows "task_" + name
  std::function<void()> onStart;  // once, when the step becomes current
  std::function<void()> onRun;    // every frame while current and not done, after the done test
  std::function<bool()> isDone;   // tested every frame while current; true ends the step
  std::optional<double> time;     // seconds, counted down by the frame time; below 0 ends the step
  std::function<void()> onEnd;    // once, when the step ends
  std::function<bool(std::string_view item)> onClick;  // the clicks of the step; true when used
};

class SceneTasker {
 public:
  // No list, nothing started, no label, not clicked.
  void Init();
  // The list the scene plays from now on. A step with neither a done test nor a time never ends.
  void AddTasks(std::vector<TaskRecord> list);
  // Starts the first step at once, at the scene's set-up.
  void Setup();
  // Once per frame, from the scene's ProcessScene. Stands still while the game is paused.
  void Process();
  // The current step's onClick; false without a current step or without a handler.
  bool ProcessClick(std::string_view item);

  const std::string& GetTaskLabel() const { return label_; }
  // The label becomes the record's name, and the panel shows it.
  void SetTaskLabel(const TaskRecord& record);
  // The label follows the current step, when there is one.
  void Update();
  // Renames the current step (a conversation shows the task of its speech) and relabels the panel.
  void UpdateCurrentTaskName(std::string name);

  // The step in force, from 1; 0 before the first has started, one past the end once the last has ended.
  int CurrentTask() const { return current_; }
  const std::vector<TaskRecord>& TaskList() const { return tasks_; }

  // Set by the steps that wait for a click, tested in their done test; cleared whenever a step ends and
  // whenever one starts.
  bool clicked = false;

 private:
  TaskRecord* Current();
  void Advance();
  // A callback may give the sequencer a new list (a scene reloaded from inside a step): the old one stays
  // alive until the outermost call returns, and the call that ran the callback stops there.
  void Replace(std::vector<TaskRecord> list);
  bool Stale(unsigned generation) const { return generation != generation_; }

  std::vector<TaskRecord> tasks_;
  std::vector<std::vector<TaskRecord>> replaced_;
  int current_ = 0;
  std::string label_;
  unsigned generation_ = 0;
  int depth_ = 0;  // calls into step callbacks under way
  struct CallScope;
};

inline SceneTasker gSceneTasker;

}  // namespace stage
