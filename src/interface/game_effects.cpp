/*
 * Plays the effects of picking, restoring, hinting and marking items, as tweens on the items
 * themselves or as particle presets struck at a place. PickItemEffect leaves an item hidden,
 * swollen and open to touches, and UnPickItemEffect has to undo those changes before the item
 * fades in again. The presets take their place and extent from the item at the moment of the call.
 * Most of the striking functions return the emitter's id, which EnableGFXEffect takes to switch it
 * on or off.
 */
#include "interface/game_effects.h"

#include <algorithm>
#include <string>

#include "engine/easing.h"
#include "interface/ingame_layout.h"
#include "interface/interface_zoom_windows.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace ui {
namespace {

// The layer in front of every scene item, inside the zoomable scene window.
constexpr const char* kSceneProxy = "proxy_interface";

// Tween times are in milliseconds, while kAppearSeconds is in seconds because ShowItem takes it
// so.
constexpr double kPickMs = 700, kPickShadowMs = 400;
constexpr float kPickScale = 1.3f;
constexpr double kAppearSeconds = 0.5;
// A hint marks at least this far round its target.
constexpr float kMinHintRadius = 64;
constexpr float kFountainHintRadius = 120;
// Sparkles keep this far inside the item's edges, or the match frame this far outside them.
constexpr float kSparkleInset = 8, kMatchOutset = 4;

// Takes half sizes and gives a rectangle centred on the strike point: Around(64, 64) runs from -64
// to 64 both ways.
tessel::EmissionRect Around(float halfWidth, float halfHeight) {
  return {-halfWidth, -halfHeight, halfWidth, halfHeight};
}

// The tween of the pick effect; the item is hidden when it ends.
void SwellAndFade(std::string_view item, double ms) {
  tessel::gTransition.to(item, {.time = ms,
                                .transition = engine::easing::OutQuad,
                                .alpha = 0,
                                .xScale = kPickScale,
                                .yScale = kPickScale,
                                .onComplete = [name = std::string(item)] {
                                  // The tween may outlive the scene or the caller's string, so the
                                  // callback keeps its own copy of the name and checks that the
                                  // item still exists.
                                  if (tessel::IsItemExists(name)) tessel::EnableWindow(name, false);
                                }});
}

// The point of the item as the player sees it, in design pixels.
engine::Point OnScreen(std::string_view item) {
  const engine::Point at = tessel::GetGlobalPosition(item);
  return {at.x + tessel::getScreen.shift.x, at.y + tessel::getScreen.shift.y};
}

// Half the longer side, but not below the minimum: an item of 100 by 60 gives 50 and so 64, one of
// 200 by 90 gives 100.
float HintRadius(std::string_view item) {
  const tessel::ItemSize size = tessel::GetSize(item);
  return std::max(std::max(size.width, size.height) / 2, kMinHintRadius);
}

// A preset struck just in front of the item, at its position, over its half size grown by `grow`.
std::string InFrontOf(std::string_view preset, std::string_view item, float grow,
                      std::optional<double> rate = {}) {
  // A negative grow draws the area inwards: an item 100 wide with a grow of -8 gets a half width
  // of 42.
  const engine::Point at = tessel::GetPosition(item);
  const tessel::ItemSize size = tessel::GetSize(item);
  return tessel::gSDK::StrikeGFX(preset, {.window = std::string(item),
                                          .x = at.x,
                                          .y = at.y,
                                          .rect = Around(size.width / 2 + grow, size.height / 2 + grow),
                                          .rate = rate});
}

}  // namespace

void PickItemEffect(std::string_view item, bool silent) {
  // Found, it swells in front of everything on its way out; a touch on it meanwhile is meant for what the
  // player sees through it (in an open close-up, a touch on a room item would close the close-up).
  tessel::SetTouchThrough(item, true);
  SwellAndFade(item, kPickMs);
  const std::string shadow = std::string(item) + "_shadow";
  // The shadow is optional. Its tween is the shorter one, so it is gone 300 ms before the item.
  if (tessel::IsItemExists(shadow)) SwellAndFade(shadow, kPickShadowMs);
  tessel::SetWindowDepth(item, tessel::WD_FRONTMOST);
  if (!silent) tessel::PlaySound(state::gSceneAbandoned ? "sfx/win_ab" : "sfx/win");
}

void SelectItemEffect(std::string_view item) {
  PickItemEffect(item, true);
}

void AppearItemEffect(std::string_view item) {
  tessel::ShowItem(item, kAppearSeconds);
}

// Touches come back first, then the scale that the pick tween left at 1.3, then the place, read
// from the properties "init_pos_x" and "init_pos_y" with 0 as the fallback. The fade comes last,
// so the item is already in its place and size when it starts to show.
void UnPickItemEffect(std::string_view item) {
  tessel::SetTouchThrough(item, false);
  tessel::SetScale(item, 1, 1);
  tessel::SetPosition(item, static_cast<float>(tessel::GetProperty(item, "init_pos_x").AsNumber(0)),
                      static_cast<float>(tessel::GetProperty(item, "init_pos_y").AsNumber(0)));
  AppearItemEffect(item);
}

std::string HintItemEffect(std::string_view item, std::string_view window) {
  if (!tessel::IsItemExists(item)) return {};
  // With a window given, both the place and the radius come from the window. The item is still
  // checked first, so an absent item gives no hint even if its window exists.
  const std::string_view anchor = window.empty() ? item : window;
  const engine::Point at = OnScreen(anchor);
  const float r = HintRadius(anchor);
  const bool expert = state::gGameState.IsExpert();
  const std::string id =
      tessel::gSDK::StrikeGFX(expert ? "ispy_hint_expert" : "ispy_hint_casual",
                              {.window = kSceneProxy, .x = at.x + 8, .y = at.y, .rect = Around(r, r)});
  if (!window.empty()) gWindowManager.HintWindowSelection(window);
  return id;
}

// Reads the item's plain position, where HintItemEffect uses the global one plus the screen shift.
// The emitter's id is not returned, so the caller has no handle to stop it.
void HintPassageEffect(std::string_view item) {
  const engine::Point at = tessel::GetPosition(item);
  const float r = HintRadius(item);
  tessel::gSDK::StrikeGFX("hint", {.window = kSceneProxy, .x = at.x, .y = at.y, .rect = Around(r, r)});
}

// The spot is used as given, with no item to measure, so the radius is fixed and the area is 240
// pixels square.
std::string HintFountainCoins(engine::Point spot) {
  return tessel::gSDK::StrikeGFX("hint", {.window = kSceneProxy,
                                          .x = spot.x,
                                          .y = spot.y,
                                          .rect = Around(kFountainHintRadius, kFountainHintRadius)});
}

std::string QuestItemEffect(std::string_view item) {
  return InFrontOf("window_highlight", item, -kSparkleInset);
}

// Strikes the same preset as QuestItemEffect, but is a separate call: a change to one look leaves
// the other alone.
std::string EnlargeEffect(std::string_view item) {
  return InFrontOf("window_highlight", item, -kSparkleInset);
}

std::string DarkItemEffect(std::string_view item) {
  return InFrontOf("darkitem_highlight", item, -kSparkleInset);
}

std::string MatchItemEffect(std::string_view item) {
  const tessel::ItemSize size = tessel::GetSize(item);
  // The rate follows the item's outline, a sixteenth of its perimeter, so that large and small
  // frames look equally dense: 80 by 40 gives (40 + 20) / 4 = 15.
  return InFrontOf("bounds_highlight", item, kMatchOutset, (size.width / 2 + size.height / 2) / 4);
}

void HighlightPassageEffect(std::string_view item) {
  const tessel::ItemSize size = tessel::GetSize(item);
  // Here the rate follows the area, since the preset covers the item's surface: 128 by 64 gives 64
  // * 64 / 2 / 64 = 32.
  InFrontOf("passage_highlight", item, 0, size.width / 2 * size.height / 2 / 64);
}

std::string ISpyWordListEffect(int slot) {
  const int columns = gGameInterface.wordlistcols, rows = gGameInterface.wordlistrows;
  const float cw = 512.f / static_cast<float>(columns), ch = 100.f / static_cast<float>(rows);
  // Slots count from 1, so 1 is taken off before the division; otherwise the last slot of a row
  // would fall into the next one. With 3 columns and 2 rows, slot 5 gives row 1 and column 2, and
  // its centre is at x 114 + 170.67 + 85.33 = 370 and y 10 + 50 + 25 = 85.
  const int row = (slot - 1) / columns;
  const int column = slot - row * columns;
  return tessel::gSDK::StrikeGFX("inner_highlight",
                                 {.window = "word_list_background",
                                  .x = 114 + static_cast<float>(column - 1) * cw + cw / 2,
                                  .y = 10 + static_cast<float>(row) * ch + ch / 2,
                                  .rect = Around(cw / 2 - kSparkleInset, ch / 2 - kSparkleInset)});
}

std::string PSpyListEffect(int slot) {
  // The slots form one row, so only x depends on the slot: slot 1 has its centre at 12 + 37 = 49,
  // slot 3 at 12 + 148 + 37 = 197.
  constexpr float kCell = 74, kFirstCell = 12;
  return tessel::gSDK::StrikeGFX("inner_highlight",
                                 {.window = std::string(gGameInterface.itemselection),
                                  .x = kFirstCell + kCell * static_cast<float>(slot - 1) + kCell / 2,
                                  .y = 49,
                                  .rect = Around(kCell / 2 - kSparkleInset, kCell / 2 - kSparkleInset),
                                  .rate = 50});
}

void EnableGFXEffect(std::string_view id, bool flag) {
  if (!id.empty()) tessel::gSDK::EnableGFX(id, flag);
}

}  // namespace ui
