#include "stage/click_dispatch.h"

#include <algorithm>
#include <array>

#include "tessel/base/items.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

// Panel pieces that lie over targets and are never targets themselves.
constexpr std::array<std::string_view, 6> kPassThrough = {
    "inventory_cursor", "item_selection", "tool_icon", "rim_tasklist", "rim_inventory", "inventory_hint"};

}  // namespace

bool ProcessMouseClick(std::string_view item, const ClickHandler& sceneClick,
                       const UseHandler& /*sceneUse*/) {
  if (tessel::IsGamePaused()) return false;
  if (!tessel::IsValidItemName(item)) return false;
  if (item.starts_with("proxy_")) return false;
  if (item.starts_with("fade_")) return true;
  if (std::ranges::find(kPassThrough, item) != kPassThrough.end()) return false;
  return sceneClick ? sceneClick(item) : false;
}

void ProcessMouseUp(std::string_view item, const ReleaseHandler& sceneUp) {
  if (sceneUp) sceneUp(item);
}

bool ProcessMouseEnter(std::string_view item, const HoverHandler& sceneHandler) {
  return sceneHandler && sceneHandler(item);
}

bool ProcessMouseLeave(std::string_view item, const HoverHandler& sceneHandler) {
  return sceneHandler && sceneHandler(item);
}

}  // namespace stage
