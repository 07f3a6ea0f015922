#pragma once

// The developer console "console_dialog", for testing the story: it zooms the scene, finishes the
// running search, fires the hint button's action, switches the game mode and reloads the scene. It exists
// while the debug flag is set and opens from the resource monitor of development runs; it lives for the
// whole run, so its buttons keep their state across scenes.

#include <functional>
#include <memory>
#include <string>

#include "engine/display_object.h"

namespace ui {

// What the console reaches in the layers that own it: the searches, the hint button and the scene switch.
// An unset hook stands for nothing to act on: no search runs, no hint, no reload.
struct ConsoleHooks {
  std::function<bool()> searchRunning;  // the word-list, per-type or match search runs
  // Skips the running searches: the per-type, then the word-list, then the match search.
  std::function<void()> skipSearch;
  // The hint button's current action (the hint, or the skip of a mini-game), charged or not, without
  // starting its recharge or its sound.
  std::function<void()> hintAction;
  std::function<bool()> hintInSkipMode;
  std::function<void()> setRechargeTimes;               // after a change of the game mode
  std::function<void(const std::string&)> reloadScene;  // switches to the scene at once
};

class Console {
 public:
  // Builds the dialog, hidden, while the debug flag is set; else nothing.
  std::unique_ptr<engine::DisplayObject> Dialog();
  // Shows or hides the console; pinch zoom is off while it shows. Nothing without the debug flag or
  // without the dialog.
  void Enable(bool flag);

  ConsoleHooks hooks;
};

inline Console gConsole;

// The vertical content scale above which the zoom reaches a little further, as the zoom limit does.
inline constexpr double kConsoleZoomFactorLowResolution = 1.0666666666666667;

}  // namespace ui
