/*
 * Drops a panel with a short text from above the screen, keeps it for a while and lifts it out
 * again. Show starts the drop, Update or Break starts the rise, and the completion of each tween
 * moves the state on. While a tween runs, animate is true and showing is false; while the panel
 * rests, it is the reverse. Init must run at scene start, as both flags block Show.
 */
#include "interface/interface_prompting.h"

#include <string>

#include "engine/easing.h"
#include "interface/game_common.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace ui {
namespace {

constexpr std::string_view kPanel = "ingame_prompting";
constexpr std::string_view kMessage = "prompting_message";
// How far above its rest position the panel starts its drop.
constexpr float kDropHeight = 256;
// The abandoned world's panel swings upright from this angle while it drops.
constexpr float kAbandonedSwing = -12;

}  // namespace

void Prompting::Init() {
  time = 0;
  fade = 0;
  showing = false;
  animate = false;
  tessel::HideItem(kPanel);
}

void Prompting::Show(std::string_view key) {
  if (key.empty() || showing || animate) return;
  tessel::SetLabel(kMessage, tessel::gSDK::GetString("prompt_" + std::string(key)));
  time = 0;
  fade = 1;
  showing = false;
  animate = true;
  if (!tessel::IsItemExists(kPanel)) return;

  tessel::ShowItem(kPanel);
  // The rest position is read before the shift, as the tween needs it as its goal. A panel resting
  // at y 15 starts at -241 and falls back to 15.
  const engine::Point rest = tessel::GetPosition(kPanel);
  tessel::ShiftPosition(kPanel, 0, -kDropHeight);
  float rotation = tessel::GetAngle(kPanel);
  // The swing ends upright at 0. In the other world the goal is the panel's present angle, so it
  // does not turn.
  if (state::gSceneAbandoned) {
    tessel::SetAngle(kPanel, kAbandonedSwing);
    rotation = 0;
  }
  // At the default speed of 0.4 the drop takes 1600 ms and the rise in Up 800 ms.
  tessel::gTransition.to(kPanel, {.time = speed * 4000,
                                  .transition = engine::easing::OutBounce,
                                  .y = rest.y,
                                  .rotation = rotation,
                                  .onComplete = [this] {
                                    showing = true;
                                    animate = false;
                                    // Update also counts during the drop, so the clock restarts on
                                    // landing. Without this the 1.6 seconds of falling would be
                                    // taken off the time for reading.
                                    time = 0;
                                    fade = 1;
                                  }});
  tessel::PlaySound(state::gSceneAbandoned ? "sfx/prompting_ab" : "sfx/prompting");
}

void Prompting::Update() {
  time += tessel::gDeltaTime;
  // The test of showing keeps the timed hide from interrupting a drop or starting a second rise.
  if (time > showtime && fade > 0 && showing) Hide();
}

void Prompting::Hide() {
  fade = 0;
  Up();
}

void Prompting::Break() {
  if (showing && !animate) Up();
}

// Takes the panel's present position as its rest position, so it must be called only while the
// panel is down and still. Update and Break both check showing first.
void Prompting::Up() {
  showing = false;
  animate = true;
  time = 0;
  const engine::Point rest = tessel::GetPosition(kPanel);
  tessel::gTransition.to(kPanel, {.time = speed * 2000,
                                  .transition = engine::easing::OutCubic,
                                  .y = rest.y - kDropHeight,
                                  .onComplete = [this, rest] {
                                    tessel::HideItem(kPanel);
                                    // Hidden, the panel returns to its rest position, from which
                                    // the next Show measures. Left up there, it would come to rest
                                    // 256 higher with each prompt.
                                    tessel::SetPosition(kPanel, rest.x, rest.y);
                                    animate = false;
                                  }});
}

std::unique_ptr<engine::DisplayObject> PromptingWindow(std::string_view panelFolder) {
  // The world is read once, while building, and fixes the place and angle of the message. The flag
  // must be set before this call.
  const bool abandoned = state::gSceneAbandoned;
  auto message =
      tessel::Text({.name = std::string(kMessage),
                    .font = {.face = wordlistFont, .size = 18, .color = tessel::Color(254, 227, 174)},
                    .x = abandoned ? 297.f : 320.f,
                    .y = abandoned ? 186.f : 169.f,
                    .w = 366,
                    .h = 84,
                    .rotation = abandoned ? 4.5f : 0.f});
  return tessel::Window(
      {.name = "prompting_window",
       .x = 0,
       .y = 0,
       .children = {tessel::GameItem({.name = "proxy_prompting", .trigger = true, .w = 1024, .h = 768}),
                    tessel::Window({.name = std::string(kPanel),
                                    .x = 30,
                                    .y = 15,
                                    .visible = false,
                                    .w = 512,
                                    .h = 256,
                                    .children = {tessel::GameItem(
                                                     {.name = "prompting_background",
                                                      .graphics = std::string(panelFolder) + "prompt_panel"}),
                                                 std::move(message)}})}});
}

}  // namespace ui
