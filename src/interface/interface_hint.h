#pragma once

// gHint: the hint button at the left end of the panel. During a search or a quest a use runs the play
// mode's hint; the button then shrinks away and grows back over a recharge time. In a mini-game the same
// button skips it: it starts small and only becomes usable after a longer time. The recharge times follow
// the game mode.

#include <functional>
#include <string>
#include <string_view>

namespace ui {

class Hint {
 public:
  bool skip = false;             // the button skips a mini-game
  bool available = false;        // a use is possible now
  double waittime = 1;           // seconds between the shrink and the regrow
  double rechargetime = 45;      // seconds of the regrow after a use
  double skiprechargetime = 90;  // seconds until a new skip button becomes usable
  std::string desc;              // the description key shown as story text; empty for none

  // At every start of a scene with the panel: no action, no skip, the button ready.
  void Init();
  // The recharge times of the game mode.
  void SetRechargeTimes();
  // A full, ready hint button for the current step, or with skip a new skip button for a mini-game;
  // descKey names the mini-game's description ("_expert" is added in expert mode). isOver tells whether
  // the skip's mini-game has ended, solved or not: once it has, the skip does nothing. Nothing without
  // the panel.
  void Set(std::function<void()> callback, bool skipMode = false, std::string_view descKey = {},
           std::function<bool()> isOver = {});
  // Forgets the action and leaves skip mode; the button keeps its state otherwise.
  void Done();
  // Shows or hides the button; hiding also leaves skip mode.
  void Show(bool flag);
  // A click on the button or its plate: uses an available button.
  void Click();
  bool IsAvailable() const { return available; }
  // Hover over an available button: the ready frame on entering, the disabled frame on leaving.
  void Highlight(std::string_view item, bool on);

  // What a use runs now: the hint of the step, or the skip of a mini-game that is not over yet; empty
  // for nothing. The developer console runs it without using the button.
  std::function<void()> Action() const;

  // Back to ready at full size, cancelling a shrink, wait or regrow. Nothing without the panel.
  void Reset();

 private:
  void SetText();
  void SetDesc(std::string_view key);
  void SetSkip();
  void Execute();
  void Play();
  void ShowEnable();
  void ShowHintFX();
  void ShowDisable();
  bool SkipOver() const;

  std::function<void()> callback_;
  std::function<bool()> isOver_;
};
inline Hint gHint;

// Gives the developer console its hold on the button: its action, its skip mode and the recharge times of
// a new game mode. Start-up calls it once.
void InstallHintHooks();

}  // namespace ui
