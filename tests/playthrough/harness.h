#pragma once

// The playthrough's hold on the game: the real game (app::Game) headless on a stepped clock with the real
// resources and a fresh documents folder. It reads the game's state to decide what to do and acts only
// through injected pointer and key events, aimed at a pixel of the target that is on the screen and not
// covered. It fails, naming the scene and the task, when it is stuck, when a target cannot be reached,
// and on every warning of a missing name, string, icon, image or sound.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/log.h"
#include "playthrough/aim.h"
#include "playthrough/options.h"
#include "playthrough/resources.h"

namespace playthrough {

// A run that cannot go on; the message names the scene and the task.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Harness {
 public:
  explicit Harness(const RunOptions& options, const std::filesystem::path& resources,
                   const std::filesystem::path& extras);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  const RunOptions& options() const { return options_; }
  bool touch() const { return options_.touch.has_value(); }
  // The random inputs made so far (--monkey).
  long long monkeyInputs() const { return monkey_.made; }
  // The game itself, for the benchmarks that time its frames where the playthrough has brought it.
  app::Game& game() { return *game_; }

  // Start-up up to the first screen, then into the first scene by the menu's own start.
  void StartGame();
  // Called when a scene is done: what the harness kept of its pictures is let go.
  void SceneDone();

  // Time.
  void Frame();
  void Wait(double seconds);
  // Frames until the condition holds; a failure after `limit` simulated seconds.
  void WaitFor(const std::function<bool()>& condition, std::string_view what, double limit = 30);
  void WaitForTask(std::string_view name, double limit = 60);

  // What the player sees and the game knows.
  std::string Scene() const;
  // The current step's name; "" before the first and after the last.
  std::string Task() const;
  // True from the moment the scene has begun to leave: its outro has started, or it has asked for the next.
  bool SceneLeaving() const;
  bool Exists(std::string_view item) const;
  // Whether the item can be clicked now.
  bool CanClick(std::string_view item);

  // The verbs. Each fails the run when its target cannot be reached.
  void Click(std::string_view item);
  void ClickAt(engine::Point content);
  // The item is carried onto the other: dragged by a finger, or on a desktop taken by one click and put
  // down by another.
  void Drag(std::string_view item, std::string_view onto);
  // The same, put down at the content point that `target` gives once the item has been taken (so it may
  // measure where the item rides).
  void DragTo(std::string_view item, const std::function<engine::Point()>& target);
  // The item pressed and, held down, moved by `by` (content pixels) a step a frame, then let go: what a
  // player does to slide something that follows the pointer while pressed.
  void PressAndSlide(std::string_view item, engine::Point by);
  // The pointer pressed where `steer` first says and, held down, moved each frame to where it says next
  // (content pixels), then let go where it says nothing more: a player holding a button down and steering.
  void HoldAndSteer(const std::function<std::optional<engine::Point>()>& steer);
  // The pointer moved each frame to where `steer` says next (content pixels) until it says nothing more,
  // with no button down: on a desktop the mouse hovers. A touch screen has no hover, so there a finger lands
  // where it first says, drags along and lifts at the end.
  void Sweep(const std::function<std::optional<engine::Point>()>& steer);
  // An inventory item applied to a scene item: its slot clicked, then the target.
  void UseItem(std::string_view item, std::string_view target);
  void OpenCloseUp(std::string_view window);
  void CloseCloseUp();
  void PressKey(std::string_view key);
  // Clicks through a conversation (or a story text) until its step has ended.
  void TalkThrough();
  // Uses the skip button of the current mini-game once it is ready.
  void Skip();
  // Two fingers at `from` px either side of the centre, moved to `to` px: a pinch zoom on a touch screen.
  void Pinch(engine::Point centre, float from, float to);

  // Progress, for the stuck detector: anything that the player achieved. Every verb counts as an
  // attempt; only a change of the game's state counts as progress.
  void NoteProgress();

  [[noreturn]] void Fail(std::string_view why) const;

  // With --resume: once when a scene has come in and once when half its steps are done, the game quits
  // as a player quits it, and the run goes on in a fresh image of this program that starts the game from
  // the files it saved. Returns only when no quit is due.
  void QuitAndResumeIfDue();
  // With --monkey N: at each new step of a scene, a share of the scene's N random inputs, then the hand
  // emptied and the pause left (monkey.cpp).
  void MonkeyIfDue();

  // Checks every findable of the running search, the close-ups and the passages against the layout rules
  // (tests/playthrough/README.md); opens and closes the close-ups to do so. Fails naming each breach.
  void CheckLayoutOf(const std::vector<std::string>& findables);
  // The same rules for targets that are no findables (a passage): placed and reachable.
  void CheckTargets(const std::vector<std::string>& targets);

 private:
  void AfterFrame();
  // The menu's start ticket, its name and mode dialogs; or, while the game has no menu, what its start
  // action does.
  void StartThroughMenu();
  void StartAsTheMenuWould();
  void Shot(std::string_view what) const;
  engine::Point SpotOrFail(std::string_view item, std::string_view verb, bool strict = false);
  std::vector<std::string> LayoutBreaches(const std::vector<std::string>& items, bool findables);
  void Press(engine::Point at);
  void Release(engine::Point at);
  void Move(engine::Point at);
  void OnLog(std::string_view line);
  engine::Point RandomPoint();
  void RandomInput();
  void RandomDrag();
  void RandomPinch();
  void TryRandomItem();
  void ChangeLanguage();
  // After the monkey: back into its scene if it left for the main menu, then TidyUp.
  void Settle();
  // Out of the pause, the hand emptied, the view unzoomed, the prompt gone.
  void TidyUp();
  void NoteMonkey(std::string what);
  // From the main menu back into the scene, by the start ticket.
  void ComeBackFromMenu(const std::string& scene);

  RunOptions options_;
  RunFolders folders_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<Aim> aim_;
  std::unique_ptr<engine::ScopedLogListener> listener_;
  std::vector<std::string> warnings_;
  bool startingUp_ = true;
  bool menuMissing_ = false;
  bool playing_ = false;  // in the first scene: from here on the stuck detector and the shots watch

  // The stuck detector and the shots watch these.
  struct Watch {
    std::string scene, task, window;
    int taskIndex = -1;
    std::string state;  // a digest of the play modes and the inventory
    double since = 0;   // simulated seconds at the last change
  } watch_;
  double seconds_ = 0;
  mutable int shotCount_ = 0;
  std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
  struct Resumed {
    std::string scene, phase;
  } resumed_;  // where the game last quit, with --resume
  struct Monkey {
    std::string scene;
    int pending = -1;    // the step whose player is to move first
    int step = -1;       // the step that had its share
    int left = 0;        // inputs left for the scene
    long long made = 0;  // inputs made in the whole run
    std::mt19937_64 random;
    std::deque<std::string> recent;  // its last inputs, for a failure's message
  } monkey_;
};

}  // namespace playthrough
