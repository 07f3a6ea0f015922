#pragma once

// Prompts: a short remark of the heroine (a tool is needed, it is too dark) that drops from the top of the
// screen on a panel, stays five seconds and rises again; a click dismisses it sooner. Only scenes with the
// panel have prompts. A prompt asked for while another one is up or moving is dropped, not queued.

#include <memory>
#include <string_view>

#include "engine/display_object.h"

namespace ui {

class Prompting {
 public:
  double time = 0;       // seconds since the drop ended, or since the rise began
  int fade = 0;          // 1 from Show on, 0 once the timed hide started
  double speed = 0.4;    // the drop takes speed x 4000 ms, the rise speed x 2000 ms
  double showtime = 5;   // seconds a prompt stays down
  bool showing = false;  // down and still
  bool animate = false;  // dropping or rising

  // At every start of a scene with the panel: nothing shown, nothing moving.
  void Init();
  // Drops the text of "prompt_" + key, unless a prompt is up or moving.
  void Show(std::string_view key);
  // Every frame, on the frame clock: the timed hide once a prompt has been down longer than showtime.
  void Update();
  void Hide();
  // A click on the catcher: dismisses a prompt that is down; one still dropping stays.
  void Break();

 private:
  void Up();
};

inline Prompting gPrompting;

// "prompting_window" of the panel: the full-screen catcher "proxy_prompting" (invisible, hit-testable)
// and the hidden panel "ingame_prompting" from panelFolder + "prompt_panel", its message laid out and
// turned for the world being built.
std::unique_ptr<engine::DisplayObject> PromptingWindow(std::string_view panelFolder);

}  // namespace ui
