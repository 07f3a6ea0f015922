/*
 * Runs the hint button through its cycle of ready, in use, shrunk, disabled, regrowing and ready
 * again, as a chain of tweens on one display item. Set arms it with an action; a click goes
 * through Execute to Play, which starts the chain, and the action runs after that. ShowEnable
 * closes the cycle. A new skip button joins at the regrow, through SetSkip. The flag available
 * decides whether a click counts, while frames, sizes and alpha only picture it. Reset cuts the
 * cycle short.
 */
#include "interface/interface_hint.h"

#include <string>

#include "engine/log.h"
#include "interface/console_dialog.h"
#include "interface/ingame_layout.h"
#include "interface/story_text.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace ui {
namespace {

constexpr std::string_view kButton = gGameInterface.hint;
constexpr std::string_view kLabel = "billet_hint_label";
constexpr std::string_view kPanel = "ingame_interface";

// The 0-based frames of the button's animation.
constexpr int kDisabledFrame = 0, kInUseFrame = 1, kReadyFrame = 2;

constexpr double kShrinkMs = 3000;
constexpr float kShrunkScale = 0.1f;
constexpr float kSkipStartAlpha = 0.5f;
// The sparkle and the sound come at once when the button is usable again, the ready frame this much later.
constexpr double kReadyFrameDelaySeconds = 0.65;

// Set and Reset test the panel and the button apart: with a panel but no button the state still
// changes and only the drawing is left out.
bool ButtonExists() {
  return tessel::IsItemExists(kButton);
}

void ShowFrame(int frame) {
  if (ButtonExists()) tessel::SetFrame(kButton, frame);
}

}  // namespace

void Hint::Init() {
  callback_ = {};
  isOver_ = {};
  skip = false;
  waittime = 1;
  SetRechargeTimes();
  desc.clear();
  // Needs the scene's panel to be there already: without it Reset returns at once and available
  // keeps its old value.
  Reset();
  if (ButtonExists()) {
    tessel::SetHoverMouse(kButton, true);
    SetText();
  }
}

void Hint::SetRechargeTimes() {
  switch (state::gGameState.Mode()) {
    case state::GameMode::UNDEFINED:
      rechargetime = 5;
      skiprechargetime = 5;
      break;
    case state::GameMode::EXPERT:
      rechargetime = 90;
      skiprechargetime = 180;
      break;
    case state::GameMode::REGULAR:
      rechargetime = 45;
      skiprechargetime = 90;
      break;
  }
}

void Hint::Reset() {
  if (!tessel::IsItemExists(kPanel)) return;
  Show(true);
  ShowFrame(kReadyFrame);
  available = true;
  if (!ButtonExists()) return;
  // Comes before size and alpha are put back: a tween still running would go on changing them, and
  // its onComplete would carry the old cycle on.
  tessel::gEffects::CancelTransition(kButton);
  tessel::SetScale(kButton, 1, 1);
  tessel::SetAlpha(kButton, 1);
}

void Hint::Set(std::function<void()> callback, bool skipMode, std::string_view descKey,
               std::function<bool()> isOver) {
  if (!tessel::IsItemExists(kPanel)) return;
  // Ends whatever cycle the previous step left running, so that its ShowEnable cannot make a new
  // skip usable early.
  Reset();
  callback_ = std::move(callback);
  skip = skipMode;
  // A plain hint drops isOver, so SkipOver is false for it and Action hands out its callback.
  isOver_ = skipMode ? std::move(isOver) : std::function<bool()>();
  // Without it the skip would still fire after the player has solved the mini-game.
  if (skipMode && !isOver_) engine::Log("gHint.Set: a skip without the end of its mini-game ('{}')", descKey);
  if (ButtonExists()) {
    SetText();
    if (skip) SetSkip();
  }
  if (descKey.empty()) {
    SetDesc("");
  } else {
    // In expert mode a key "puzzle" becomes "puzzle_expert"; an empty key never gets the ending,
    // as it is handled above.
    const bool expert = state::gGameState.IsExpert();
    SetDesc(expert ? std::string(descKey) + "_expert" : std::string(descKey));
  }
}

void Hint::Done() {
  callback_ = {};
  isOver_ = {};
  skip = false;
  SetText();
}

void Hint::Show(bool flag) {
  if (!ButtonExists()) return;
  tessel::EnableWindow(kButton, flag);
  if (flag) return;
  skip = false;
  SetText();
}

void Hint::Click() {
  if (available) Execute();
}

void Hint::Highlight(std::string_view item, bool on) {
  // While the button shrinks or recharges the pointer must not alter its frame, so hover counts
  // only when a use is possible.
  if (item == kButton && available) ShowFrame(on ? kReadyFrame : kDisabledFrame);
}

std::function<void()> Hint::Action() const {
  return SkipOver() ? std::function<void()>() : callback_;
}

bool Hint::SkipOver() const {
  return isOver_ && isOver_();
}

void Hint::SetText() {
  if (tessel::IsItemExists(kLabel)) tessel::SetLabel(kLabel, tessel::gSDK::GetString(skip ? "skip" : "hint"));
}

void Hint::SetDesc(std::string_view key) {
  // desc takes a copy, as key may view a string that Set built only for this call.
  desc = key;
  if (desc.empty()) {
    ClearStoryText();
  } else {
    ShowStoryText(desc);
  }
}

void Hint::SetSkip() {
  ShowDisable();
  available = false;
  if (!ButtonExists()) return;
  tessel::SetScale(kButton, kShrunkScale, kShrunkScale);
  tessel::SetAlpha(kButton, kSkipStartAlpha);
  // The recharge times are in seconds and tweens run in milliseconds: the 90 seconds of regular
  // mode become 90000.
  tessel::gTransition.to(
      kButton, {.time = skiprechargetime * 1000, .alpha = 1, .xScale = 1, .yScale = 1, .onComplete = [this] {
                  ShowEnable();
                }});
}

void Hint::Execute() {
  if (!available) return;
  // A skip whose mini-game has ended, solved by the player, would only cost the player the achievements
  // of an honest solve: the button becomes a plain one and nothing runs.
  if (SkipOver()) {
    Done();
    return;
  }
  // Play and the cleared flag come before the action. If the action calls Set, Reset cancels this
  // shrink and makes the button available again; in the other order these two lines would undo
  // that.
  Play();
  available = false;
  // Copied: the action may set the button anew.
  if (const std::function<void()> action = callback_) action();
  tessel::PlaySound(state::gSceneAbandoned ? "sfx/hint_ab" : "sfx/hint");
}

void Hint::Play() {
  ShowFrame(kInUseFrame);
  if (!ButtonExists()) return;
  // Each stage holds a copy of the next, since Play has returned long before they run. With
  // waittime 1 and rechargetime 45 the button is usable again 3 + 1 + 45 = 49 seconds after the
  // click.
  const auto regrow = [this] {
    tessel::gTransition.to(
        kButton, {.time = rechargetime * 1000, .alpha = 1, .xScale = 1, .yScale = 1, .onComplete = [this] {
                    ShowEnable();
                  }});
  };
  const auto wait = [this, regrow] {
    ShowDisable();
    // A tween of the button that changes nothing, so that a Reset cancels the wait with the rest.
    tessel::gTransition.to(kButton, {.time = waittime * 1000, .onComplete = regrow});
  };
  // While the button shrinks, the scene returns to its full view.
  tessel::gTransition.to(kButton,
                         {.time = kShrinkMs,
                          .alpha = 0,
                          .xScale = kShrunkScale,
                          .yScale = kShrunkScale,
                          .onComplete = wait,
                          .onRun = [](double) { tessel::TGameWindow.ResetZoom(tessel::gDeltaTime); }});
}

void Hint::ShowEnable() {
  ShowHintFX();
  available = true;
  tessel::DelayedExec(kReadyFrameDelaySeconds, [] { ShowFrame(kReadyFrame); });
}

void Hint::ShowHintFX() {
  if (!ButtonExists()) return;
  const engine::Point at = tessel::GetPosition(kButton);
  tessel::gSDK::StrikeGFX("hint_available", {.window = "proxy_menu", .x = at.x + 8, .y = at.y});
  tessel::PanSound(tessel::PlaySound("sfx/hint_is_ready"), -0.1);
}

void Hint::ShowDisable() {
  ShowFrame(kDisabledFrame);
}

void InstallHintHooks() {
  ConsoleHooks& hooks = gConsole.hooks;
  hooks.hintAction = [] {
    // The local copy keeps the action alive while it runs, even if it replaces callback_. Neither
    // Play nor available is touched, so the button's cycle goes on as it was.
    if (const std::function<void()> action = gHint.Action()) action();
  };
  hooks.hintInSkipMode = [] { return gHint.skip; };
  hooks.setRechargeTimes = [] { gHint.SetRechargeTimes(); };
}

}  // namespace ui
