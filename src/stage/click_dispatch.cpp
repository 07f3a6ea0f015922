#include "stage/click_dispatch.h"

#include <algorithm>
#include <array>
#include <string>

#include "interface/game_common.h"
#include "interface/input_locks.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "stage/scene_tasker.h"
#include "tessel/base/items.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

// Panel pieces that lie over targets and are never targets themselves.
constexpr std::array<std::string_view, 6> kPassThrough = {
    "inventory_cursor", "item_selection", "tool_icon", "rim_tasklist", "rim_inventory", "inventory_hint"};

// The panel's backgrounds, which neither reach the scene nor close an open close-up.
constexpr std::array<std::string_view, 3> kPanelBackgrounds = {"joy_icon", "inventory_background",
                                                               "tasklist_background"};

bool OneOf(std::string_view item, const auto& names) {
  return std::ranges::find(names, item) != names.end();
}

bool IsHintButton(std::string_view item) {
  return item == "hint_button" || item == "billet_hint";
}

// The scene hears of every change of the tool slot, with the new tool ("" when it was taken off).
bool ToolChanged(const UseHandler& sceneUse) {
  return sceneUse(ui::gInventory.toolItem(), std::nullopt);
}

bool SlotClick(std::string_view item, const UseHandler& sceneUse) {
  const bool held = !ui::gInventory.itemUsable().empty();
  const std::optional<bool> result = ui::gInventory.OnSlotClick(item);
  // A toolable item just taken goes into the tool slot; with nothing in hand the tool comes back.
  if (!held && ui::gInventory.ToolItem() && sceneUse) return ToolChanged(sceneUse);
  return result.value_or(false);
}

bool ToolRingClick(const UseHandler& sceneUse) {
  if (ui::gInventory.ToolItem() && sceneUse) return ToolChanged(sceneUse);
  return true;
}

// With an item in hand, every click that is not for the panel is a use of that item.
bool HeldItemClick(std::string_view item, const UseHandler& sceneUse) {
  if (!sceneUse || item == "joy_icon") return false;
  if (item == "inventory_background") {
    ui::gInventory.DropItem();
    return true;
  }
  const std::string held = ui::gInventory.itemUsable();
  return sceneUse(held, item);
}

bool ZoomWindowClick(std::string_view item) {
  const std::string before = ui::gWindowManager.GetActiveWindow();
  if (!ui::gWindowManager.OnMouseClick(item)) return false;
  // A hint that pointed into the scene or into the old close-up points nowhere now.
  if (ui::gWindowManager.GetActiveWindow() != before) modes::gQuest.RemoveHint();
  return true;
}

bool PlayModeClick(std::string_view item) {
  return modes::gSwitcher.ItemClick(item) || modes::gSpoor.Click(item) || modes::gQuest.ItemClick(item) ||
         modes::gPassage.OnMouseClick(item) || ui::gPhotos.OnMouseClick(item) ||
         modes::gObstacle.OnMouseClick(item, ui::game_common::IsDesktop());
}

bool Held() {
  return !ui::gInventory.itemUsable().empty();
}

}  // namespace

bool ProcessMouseClick(std::string_view item, const ClickHandler& sceneClick, const UseHandler& sceneUse) {
  if (tessel::IsGamePaused()) return false;
  if (ui::gClickListenLock) return gSceneTasker.ProcessClick(item);
  if (!tessel::IsValidItemName(item)) return false;
  if (item.starts_with("proxy_")) {
    // The prompt catcher lies over the whole scene: a click there dismisses the prompt and goes on.
    if (item == "proxy_prompting") ui::gPrompting.Break();
    return false;
  }
  if (item.starts_with("fade_")) return true;
  if (OneOf(item, kPassThrough)) return false;
  if (ui::gUsefulItem.ItemClick(item)) return true;
  if (ui::Inventory::IsSlotName(item)) return SlotClick(item, sceneUse);
  if (item == "character_ring") return ToolRingClick(sceneUse);
  if (Held() && !IsHintButton(item)) return HeldItemClick(item, sceneUse);
  if (ui::gEventInteractionLock) return gSceneTasker.ProcessClick(item);
  if (IsHintButton(item)) {
    // Used or recharging, the button takes the click. The searches record a use of theirs here.
    ui::gHint.Click();
    return true;
  }
  if (item == "sprs_group_bg") {
    ui::gPrompting.Show("spoors");
    return true;
  }
  if (!ui::gWindowManager.GetActiveWindow().empty() && OneOf(item, kPanelBackgrounds)) return true;
  if (ZoomWindowClick(item)) return true;
  if (PlayModeClick(item)) return true;
  return sceneClick ? sceneClick(item) : false;
}

void ProcessMouseUp(std::string_view item, const ReleaseHandler& sceneUp) {
  ui::gWindowManager.OnMouseUp(item);
  if (sceneUp) sceneUp(item);
}

bool ProcessMouseEnter(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  if (sceneHandler && sceneHandler(item)) return true;
  ui::gInventory.MouseEnter(item);
  if (ui::gEventInteractionLock) return false;
  ui::gHint.Highlight(item, true);
  const bool held = Held();
  ui::gWindowManager.OnMouseEnter(item);
  modes::gQuest.OnMouseEnter(item);
  if (ui::gWindowManager.GetActiveWindow().empty()) {
    modes::gPassage.OnMouseEnter(item, held);
    modes::gObstacle.OnMouseEnter(item);
    ui::gPhotos.OnMouseEnter(item);
  }
  return false;
}

bool ProcessMouseLeave(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  if (sceneHandler && sceneHandler(item)) return true;
  ui::gInventory.MouseLeave(item);
  if (ui::gEventInteractionLock) return false;
  ui::gHint.Highlight(item, false);
  const bool held = Held();
  ui::gWindowManager.OnMouseLeave(item);
  modes::gQuest.OnMouseLeave(item);
  if (ui::gWindowManager.GetActiveWindow().empty()) {
    modes::gPassage.OnMouseLeave(item, held);
    modes::gObstacle.OnMouseLeave(item);
    ui::gPhotos.OnMouseLeave(item);
  }
  return false;
}

}  // namespace stage
