#include "stage/click_dispatch.h"

#include <algorithm>
#include <array>

#include "interface/input_locks.h"
#include "interface/interface_prompting.h"
#include "stage/scene_tasker.h"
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
  if (ui::gClickListenLock) return gSceneTasker.ProcessClick(item);
  if (!tessel::IsValidItemName(item)) return false;
  if (item.starts_with("proxy_")) {
    // The prompt catcher lies over the whole scene: a click there dismisses the prompt and goes on.
    if (item == "proxy_prompting") ui::gPrompting.Break();
    return false;
  }
  if (item.starts_with("fade_")) return true;
  if (std::ranges::find(kPassThrough, item) != kPassThrough.end()) return false;
  if (ui::gEventInteractionLock) return gSceneTasker.ProcessClick(item);
  return sceneClick ? sceneClick(item) : false;
}

void ProcessMouseUp(std::string_view item, const ReleaseHandler& sceneUp) {
  if (sceneUp) sceneUp(item);
}

bool ProcessMouseEnter(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  return sceneHandler && sceneHandler(item);
}

bool ProcessMouseLeave(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  return sceneHandler && sceneHandler(item);
}

}  // namespace stage
