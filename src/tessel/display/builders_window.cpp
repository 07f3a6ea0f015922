/*
 * Builds a group from a descriptor, places and sizes it, moves the children in and registers it by
 * name with gSDK. The group owns its children, and the caller owns the group.
 */
#include <string>

#include "tessel/display/builders.h"
#include "tessel/display/builders_common.h"
#include "tessel/display/sdk.h"

namespace tessel {

std::unique_ptr<engine::DisplayObject> Window(WindowDesc desc) {
  auto group = std::make_unique<engine::Group>();
  // Only unnamed windows advance the counter: at 3 the name is "group_3" and the counter becomes
  // 4.
  if (desc.name.empty()) desc.name = "group_" + std::to_string(gSDK::GroupCounter++);
  group->name = desc.name;

  if (desc.x) group->x = *desc.x == kCenter ? gContentArea.width / 2 : *desc.x;
  if (desc.y) {
    group->y = *desc.y == kCenter ? gContentArea.height / 2 : *desc.y;
    // Alignment counts only when y is given: top replaces y, bottom shifts it.
    if (desc.align == kVAlignTop) {
      group->y = gContentArea.screenOrigin.y;
    } else if (desc.align == kVAlignBottom) {
      group->y -= gContentArea.screenOrigin.y;
    }
  }

  group->xScale = group->yScale = desc.scale;
  group->rotation = desc.rotation;
  group->alpha = desc.alpha;
  group->visible = desc.visible;
  // A container's size is set twice over: made at w x h, then given twice that.
  const float factor = desc.container ? 2.f : 1.f;
  // A container with w = 100 gets a groupWidth of 200.
  if (desc.w) group->groupWidth = builders::ContentWidthFor(*desc.w) * factor;
  if (desc.h) group->groupHeight = builders::ContentHeightFor(*desc.h) * factor;
  if (desc.container) {
    // The clip copies the group's size, so it must follow the sizing above.
    group->clip = true;
    group->clipWidth = group->groupWidth;
    group->clipHeight = group->groupHeight;
  }

  for (auto& child : desc.children) {
    // Null children, such as those of a builder that failed, are skipped.
    if (child) group->Insert(std::move(child));
  }
  gSDK::AddObject(group->name, group.get());
  return group;
}

}  // namespace tessel
