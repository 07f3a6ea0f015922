/*
 * Keeps one scene item under the pointer while it is dragged. Set stores the item and its offsets
 * and places it, and Update repeats the placing from frame to frame until Release or Init clears
 * the name.
 */
#include "interface/interface_usable.h"

#include <cmath>

#include "interface/game_common.h"
#include "interface/inventory_panel.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace ui {
namespace {

// Touch builds lift the item off the finger so that the player sees it.
constexpr float kTouchOffset = 0.4f;

}  // namespace

void Usable::Init() {
  item_.clear();
  dx_ = dy_ = 0;
}

void Usable::Set(std::string_view item, std::optional<float> dx, std::optional<float> dy) {
  const float fallback = game_common::IsDesktop() ? 0 : kTouchOffset;
  item_ = std::string(item);
  dx_ = dx.value_or(fallback);
  dy_ = dy.value_or(fallback);
  SetPosition();
}

void Usable::Update(bool force) {
  if (!force && tessel::gApplication.MouseDeltaX == 0 && tessel::gApplication.MouseDeltaY == 0) return;
  SetPosition();
}

void Usable::SetPosition() {
  if (item_.empty()) return;
  const tessel::ItemSize size = tessel::GetSize(item_);
  const engine::Point pointer = tessel::TGameWindow.GetPointerPosition();
  const engine::Point shift = PointerShift();
  // The offset is rounded down to whole units: at width 50 and offset 0.4 the item moves 20 to the
  // left. The sum is then converted to scene coordinates, in which the item is placed.
  const float x = pointer.x + shift.x - std::floor(size.width * dx_);
  const float y = pointer.y + shift.y - std::floor(size.height * dy_);
  const engine::Point scene = tessel::TGameWindow.ZoomPosition(x, y);
  tessel::SetPosition(item_, scene.x, scene.y);
}

}  // namespace ui
