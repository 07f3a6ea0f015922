/*
 * Turns item names into visible feedback: fades for picked and returned items, emitters for hints,
 * quest targets and passages. The hints are struck on a separate layer, so they use the item's
 * global position moved by the screen shift, while the sparkle and the glow are struck on the item
 * itself with its own position. Where a function returns an emitter id, the caller has to keep it,
 * because nothing is remembered here between calls; EnableGFXEffect takes that id to start or stop
 * the emitter.
 */
#include "modes/mode_effects.h"

#include <algorithm>

#include "engine/easing.h"
#include "interface/interface_zoom_windows.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace modes::effects {
namespace {

constexpr float kPickScale = 1.3f;
constexpr double kPickSeconds = 0.7;
constexpr double kShadowPickSeconds = 0.4;
constexpr double kAppearSeconds = 0.5;
// The sparkles keep this far inside the item's edges.
constexpr float kSparkleInset = 8;
// A hint never marks less than this round its anchor.
constexpr float kHintMinRadius = 64;
// The hint stars sit a little right of the anchor's point, where they read as centred.
constexpr float kHintShiftX = 8;
constexpr std::string_view kHintLayer = "proxy_interface";

// Fades and swells the item away, then hides it.
void PickAway(const std::string& item, double seconds) {
  // The callback holds its own copy of the name because it runs when the fade is over, by which
  // time the caller's string may be gone.
  tessel::gEffects::Hide(item, seconds, 0, kPickScale, engine::easing::OutQuad,
                         [item] { tessel::EnableWindow(item, false); });
}

// Half the larger side of the item, at least the hint's least radius.
float HintRadius(std::string_view item) {
  // A 100 by 40 item has half its larger side at 50 and so gets 64; a 300 by 80 item gets 150.
  const tessel::ItemSize size = tessel::GetSize(item);
  return std::max(kHintMinRadius, std::max(size.width, size.height) / 2);
}

// Where the item stands in the design space: its content position moved by the screen's shift.
engine::Point DesignPosition(std::string_view item) {
  const engine::Point at = tessel::GetGlobalPosition(item);
  return {at.x + tessel::getScreen.shift.x, at.y + tessel::getScreen.shift.y};
}

tessel::EmissionRect Square(float r) {
  return {-r, -r, r, r};
}

}  // namespace

void PickItemEffect(std::string_view item, bool silent) {
  const std::string name(item);
  PickAway(name, kPickSeconds);
  // The shadow is a separate item found by its name, and an item without one is simply picked
  // alone.
  if (const std::string shadow = name + "_shadow"; tessel::IsItemExists(shadow)) {
    PickAway(shadow, kShadowPickSeconds);
  }
  tessel::SetWindowDepth(name, tessel::WD_FRONTMOST);
  if (!silent) tessel::PlaySound(state::gSceneAbandoned ? "sfx/win_ab" : "sfx/win");
}

void UnPickItemEffect(std::string_view item) {
  if (!tessel::IsItemExists(item)) return;
  // A pick still under way would hide the item again.
  tessel::gEffects::CancelTransition(item);
  // The pick swells the item towards 1.3, so its scale is put back before it shows again.
  tessel::SetScale(item, 1, 1);
  const tessel::Value x = tessel::GetProperty(item, "init_pos_x");
  const tessel::Value y = tessel::GetProperty(item, "init_pos_y");
  // Both coordinates must be numbers; otherwise the item stays where it is rather than moving
  // along one axis.
  if (x.IsNumber() && y.IsNumber()) {
    tessel::SetPosition(item, static_cast<float>(x.AsNumber()), static_cast<float>(y.AsNumber()));
  }
  tessel::ShowItem(item, kAppearSeconds);
}

std::string HintItemEffect(std::string_view item, std::string_view window) {
  if (!tessel::IsItemExists(item)) return {};
  // A given window stands in for the item in both the place and the size of the hint.
  const std::string_view anchor = window.empty() ? item : window;
  const engine::Point at = DesignPosition(anchor);
  const bool expert = state::gGameState.Mode() == state::GameMode::EXPERT;
  const std::string id = tessel::gSDK::StrikeGFX(expert ? "ispy_hint_expert" : "ispy_hint_casual",
                                                 {.window = std::string(kHintLayer),
                                                  .x = at.x + kHintShiftX,
                                                  .y = at.y,
                                                  .rect = Square(HintRadius(anchor))});
  if (!window.empty()) ui::gWindowManager.HintWindowSelection(window);
  return id;
}

void HintPassageEffect(std::string_view item) {
  if (!tessel::IsItemExists(item)) return;
  const engine::Point at = DesignPosition(item);
  tessel::gSDK::StrikeGFX(
      "hint", {.window = std::string(kHintLayer), .x = at.x, .y = at.y, .rect = Square(HintRadius(item))});
}

std::string QuestItemEffect(std::string_view item) {
  if (!tessel::IsItemExists(item)) return {};
  const engine::Point at = tessel::GetPosition(item);
  const tessel::ItemSize size = tessel::GetSize(item);
  // Half extents about the emitter's point: a 100 by 60 item gives w = 42 and h = 22, so the
  // rectangle runs from -42, -22 to 42, 22.
  const float w = size.width / 2 - kSparkleInset, h = size.height / 2 - kSparkleInset;
  return tessel::gSDK::StrikeGFX(
      "window_highlight",
      {.window = std::string(item), .x = at.x, .y = at.y, .rect = tessel::EmissionRect{-w, -h, w, h}});
}

void HighlightPassageEffect(std::string_view item) {
  if (!tessel::IsItemExists(item)) return;
  const engine::Point at = tessel::GetPosition(item);
  const tessel::ItemSize size = tessel::GetSize(item);
  const float w = size.width / 2, h = size.height / 2;
  // The rate follows the area, which keeps the density even across passage sizes: 128 by 96 gives
  // w = 64, h = 48 and a rate of 48.
  tessel::gSDK::StrikeGFX("passage_highlight", {.window = std::string(item),
                                                .x = at.x,
                                                .y = at.y,
                                                .rect = tessel::EmissionRect{-w, -h, w, h},
                                                .rate = w * h / 64});
}

void EnableGFXEffect(std::string_view id, bool flag) {
  if (!id.empty()) tessel::gSDK::EnableGFX(id, flag);
}

}  // namespace modes::effects
