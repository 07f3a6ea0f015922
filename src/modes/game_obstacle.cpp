/*
 * Runs two separate fades over one table of named items. On hover, the enter and leave handlers
 * just set a direction, and Update moves the alpha one step per frame until it reaches an end. A
 * tap instead hands the item to timed engine fades, and the record's enable flag bars a second tap
 * until the fade back has called its callback. The touch path leaves alpha and dir alone.
 */
#include "modes/game_obstacle.h"

#include <algorithm>

#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace modes {
namespace {

constexpr float kHoverAlpha = 0.2f;
constexpr double kHoverRate = 1.7;  // alpha per second: a full fade takes about 0.47 s
constexpr float kTouchAlpha = 0.3f;
constexpr double kTouchFadeSeconds = 0.5;
constexpr double kTouchHoldSeconds = 3;  // from the tap to the fade back

}  // namespace

void Obstacle::Init() {
  items_.clear();
}

void Obstacle::AddItems(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    items_.insert_or_assign(item, ObstacleState{});
    tessel::SetHoverMouse(item, true);
  }
}

void Obstacle::Update(double seconds) {
  for (auto& [item, state] : items_) {
    if (state.dir == 0) continue;
    // From alpha 1 fading out, a 0.1 s step gives 1 - 0.1 * 1.7 = 0.83; the fifth such step would
    // reach 0.15 and is held at 0.2.
    state.alpha =
        std::clamp(static_cast<float>(state.alpha + state.dir * seconds * kHoverRate), kHoverAlpha, 1.f);
    tessel::SetAlpha(item, state.alpha);
    // The exact comparison works because the clamp returns the bound itself.
    if (state.alpha == kHoverAlpha || state.alpha == 1) state.dir = 0;
  }
}

void Obstacle::OnMouseEnter(std::string_view item) {
  if (const auto it = items_.find(item); it != items_.end()) it->second.dir = -1;
}

void Obstacle::OnMouseLeave(std::string_view item) {
  if (const auto it = items_.find(item); it != items_.end()) it->second.dir = 1;
}

bool Obstacle::OnMouseClick(std::string_view item, bool desktop) {
  if (desktop) return false;
  const auto it = items_.find(item);
  if (it == items_.end() || it->second.enable) return false;
  it->second.enable = true;
  const std::string name(item);
  tessel::gEffects::Fade(name, kTouchFadeSeconds, 1.f, kTouchAlpha);
  tessel::DelayedExec(kTouchHoldSeconds, [this, name] {
    tessel::gEffects::Fade(name, kTouchFadeSeconds, kTouchAlpha, 1.f, 0, [this, name] {
      // The table may have been filled anew meanwhile; only a record of that name is released.
      if (const auto found = items_.find(name); found != items_.end()) found->second.enable = false;
    });
  });
  return true;
}

const ObstacleState* Obstacle::Find(std::string_view item) const {
  const auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

}  // namespace modes
