#pragma once

// What the builders share: sizes that mean the whole content area, and the touch and hover fields that
// GameItem, RectItem and CircleItem take over from their descriptors.

#include <optional>
#include <utility>

#include "engine/display_object.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace tessel::builders {

inline float ContentWidthFor(float w) {
  return w == kMax ? gContentArea.width : w;
}
inline float ContentHeightFor(float h) {
  return h == kMax ? gContentArea.height : h;
}

template <class Desc>
void AttachInput(engine::DisplayObject& object, Desc& desc) {
  ItemFields& fields = Fields(object);
  fields.hoverMouse = desc.onEnter || desc.onMove || desc.onLeave;
  fields.command = std::move(desc.command);
  fields.touchRelease = std::move(desc.touchRelease);
  fields.slide = std::move(desc.slide);
  fields.onEnter = std::move(desc.onEnter);
  fields.onMove = std::move(desc.onMove);
  fields.onLeave = std::move(desc.onLeave);
  object.touch = ItemTouchListener(object);
}

// `scale` multiplies the scales the object has; `xScale` and `yScale` then replace them.
inline void ApplyScales(engine::DisplayObject& object, float scale, std::optional<float> xScale,
                        std::optional<float> yScale) {
  object.xScale *= scale;
  object.yScale *= scale;
  if (xScale) object.xScale = *xScale;
  if (yScale) object.yScale = *yScale;
}

}  // namespace tessel::builders
