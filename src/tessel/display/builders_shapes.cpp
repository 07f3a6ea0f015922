/*
 * Builds rectangles, lines and circles from descriptors and registers them by name with gSDK.
 * Rectangles and circles take touch and hover callbacks through AttachInput, while lines get none.
 * A missing name, or a line of fewer than two points, is logged and yields null; otherwise the
 * caller owns the object and gSDK holds a raw pointer.
 */
#include "engine/log.h"
#include "tessel/display/builders.h"
#include "tessel/display/builders_common.h"

namespace tessel {

std::unique_ptr<engine::DisplayObject> RectItem(RectItemDesc desc) {
  if (desc.name.empty()) {
    engine::Log("RectItem without name");
    return nullptr;
  }
  auto rect = std::make_unique<engine::RectShape>(desc.w, desc.h);
  rect->name = desc.name;
  // Only the callbacks are moved out of desc; the looks and position read below are still intact.
  builders::AttachInput(*rect, desc);
  if (desc.trigger) {
    rect->visible = false;
    rect->hitTestable = true;
  }
  rect->alpha = desc.alpha;
  if (desc.blendMode) rect->blend = *desc.blendMode;
  if (desc.color) rect->fill = *desc.color;
  gSDK::AddObject(rect->name, rect.get());
  // The descriptor gives the top-left corner: x = 10 with w = 40 puts the centre at 30.
  rect->x = desc.x + desc.w / 2;
  rect->y = desc.y + desc.h / 2;
  return rect;
}

std::unique_ptr<engine::DisplayObject> LineItem(LineItemDesc desc) {
  if (desc.name.empty()) {
    engine::Log("LineItem without name");
    return nullptr;
  }
  if (desc.points.size() < 2) {
    engine::Log("LineItem without points: {}", desc.name);
    return nullptr;
  }
  // The points are moved, so desc.points must not be used after this.
  auto line = std::make_unique<engine::LineShape>(std::move(desc.points));
  if (desc.color) line->fill = *desc.color;
  if (desc.width) line->strokeWidth = *desc.width;
  line->alpha = desc.alpha;
  line->name = desc.name;
  gSDK::AddObject(line->name, line.get());
  return line;
}

std::unique_ptr<engine::DisplayObject> CircleItem(CircleItemDesc desc) {
  if (desc.name.empty()) {
    engine::Log("WARNING: CircleItem without name");
    return nullptr;
  }
  auto circle = std::make_unique<engine::CircleShape>(desc.radius);
  // Here x and y are already the centre, so no half size is added.
  circle->x = desc.x;
  circle->y = desc.y;
  circle->name = desc.name;
  builders::AttachInput(*circle, desc);
  circle->alpha = desc.alpha;
  if (desc.color) circle->fill = *desc.color;
  gSDK::AddObject(circle->name, circle.get());
  return circle;
}

}  // namespace tessel
