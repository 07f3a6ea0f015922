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
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_obstacle.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/motion/item_helpers.h"

namespace stage {
namespace {

// Panel pieces that lie over targets and are never targets themselves.
constexpr std::array<std::string_view, 6> kPassThrough = {
    "inventory_cursor", "item_selection", "tool_icon", "rim_tasklist", "rim_inventory", "inventory_hint"};

// The panel's backgrounds: with a zoom window open, a click on them neither reaches the scene nor closes
// the window.
constexpr std::array<std::string_view, 3> kPanelBackgrounds = {"joy_icon", "inventory_background",
                                                               "tasklist_background"};

bool IsHintButton(std::string_view item) {
  return item == "hint_button" || item == "billet_hint";
}

bool OneOf(std::string_view item, const auto& names) {
  return std::ranges::find(names, item) != names.end();
}

// A change of the tool slot is a use of the new tool alone: "" when it was taken off.
bool UseTool(const UseHandler& sceneUse) {
  return sceneUse(ui::gInventory.toolItem(), std::nullopt);
}

// The play modes' part of the dispatch.
namespace play_modes {

// A hint used while a search runs is kept in the game state: in two scenes it costs the achievement.
void NoteHintUse() {
  if (modes::ISpyGame.available) {
    state::gGameState.Set("ispy_hint_used", true);
    if (tessel::gSceneName == "illusionists_studio")
      state::gGameState.Set("illusionists_studio_hint_used", true);
  }
  if (modes::gPSpy.enable && tessel::gSceneName == "coins_in_fountain") {
    state::gGameState.Set("coins_hint_used", true);
  }
}
// The open zoom window changed: the searches' and the quest items' current hints no longer apply.
void RemoveHints() {
  modes::ISpyGame.RemoveHint();
  modes::gPSpy.RemoveHint();
  modes::gMSpy.RemoveHint();
  modes::gQuest.RemoveHint();
}
// Switchers, paw prints, quest items and passages, in this order; true when one used the click.
bool ClickBeforePhotos(std::string_view item) {
  return modes::gSwitcher.ItemClick(item) || modes::gSpoor.Click(item) || modes::gQuest.ItemClick(item) ||
         modes::gPassage.OnMouseClick(item);
}
// Obstacles, which take a tap only on touch builds.
bool ClickAfterPhotos(std::string_view item) {
  return modes::gObstacle.OnMouseClick(item, ui::game_common::IsDesktop());
}
// The quest items' hover, with the zoom windows'.
void Hover(std::string_view item, bool /*held*/, bool entering) {
  if (entering) {
    modes::gQuest.OnMouseEnter(item);
  } else {
    modes::gQuest.OnMouseLeave(item);
  }
}
// Passages and obstacles, only while no zoom window is open, before the photo's hover.
void HoverOutsideWindows(std::string_view item, bool held, bool entering) {
  if (entering) {
    modes::gPassage.OnMouseEnter(item, held);
    modes::gObstacle.OnMouseEnter(item);
  } else {
    modes::gPassage.OnMouseLeave(item, held);
    modes::gObstacle.OnMouseLeave(item);
  }
}

}  // namespace play_modes

// What the interface and the play modes make of the pointer entering or leaving an item, after the
// scene's own handler has passed it on.
void DispatchHover(std::string_view item, bool entering) {
  if (entering) {
    ui::gInventory.MouseEnter(item);
  } else {
    ui::gInventory.MouseLeave(item);
  }
  if (ui::gEventInteractionLock) return;
  ui::gHint.Highlight(item, entering);
  const bool held = !ui::gInventory.itemUsable().empty();
  if (entering) {
    ui::gWindowManager.OnMouseEnter(item);
  } else {
    ui::gWindowManager.OnMouseLeave(item);
  }
  play_modes::Hover(item, held, entering);
  if (!ui::gWindowManager.GetActiveWindow().empty()) return;
  play_modes::HoverOutsideWindows(item, held, entering);
  if (entering) {
    ui::gPhotos.OnMouseEnter(item);
  } else {
    ui::gPhotos.OnMouseLeave(item);
  }
}

}  // namespace

bool PassesClickThrough(std::string_view item) {
  return item.starts_with("proxy_") || OneOf(item, kPassThrough);
}

bool ProcessMouseClick(std::string_view item, const ClickHandler& sceneClick, const UseHandler& sceneUse) {
  using ui::gInventory;
  // A paused game takes no clicks, but a dialog's backdrop still keeps them from the buttons beneath it
  // (in the menu a suspend leaves the game paused until the next scene).
  if (tessel::IsGamePaused()) return item.starts_with("fade_");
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

  if (ui::Inventory::IsSlotName(item)) {
    const bool held = !gInventory.itemUsable().empty();
    const std::optional<bool> result = gInventory.OnSlotClick(item);
    // A refused click (the strip locked or under the word list) must not move the tool either.
    if (result.has_value() && !*result) return false;
    if (!held && gInventory.ToolItem() && sceneUse) return UseTool(sceneUse);
    return result.value_or(false);
  }
  if (item == "character_ring") {
    if (gInventory.ToolItem() && sceneUse) return UseTool(sceneUse);
    return true;
  }
  // With an item in hand every other click, zoom windows included, is a use of that item; only the hint
  // stays at hand.
  if (const std::string held = gInventory.itemUsable(); !held.empty() && !IsHintButton(item)) {
    if (!sceneUse) return false;
    if (item == "joy_icon") return false;  // the tool ring beneath takes it
    if (item == "inventory_background") {
      gInventory.DropItem();
      return true;
    }
    return sceneUse(held, item);
  }

  if (ui::gEventInteractionLock) return gSceneTasker.ProcessClick(item);
  if (IsHintButton(item)) {
    if (ui::gHint.IsAvailable()) play_modes::NoteHintUse();
    ui::gHint.Click();
    return true;
  }
  if (item == "sprs_group_bg") {
    ui::gPrompting.Show("spoors");
    return true;
  }
  const std::string openBefore = ui::gWindowManager.GetActiveWindow();
  if (!openBefore.empty() && OneOf(item, kPanelBackgrounds)) return true;
  if (ui::gWindowManager.OnMouseClick(item)) {
    if (ui::gWindowManager.GetActiveWindow() != openBefore) play_modes::RemoveHints();
    return true;
  }
  if (play_modes::ClickBeforePhotos(item) || ui::gPhotos.OnMouseClick(item) ||
      play_modes::ClickAfterPhotos(item)) {
    return true;
  }
  return sceneClick ? sceneClick(item) : false;
}

void ProcessMouseUp(std::string_view item, const ReleaseHandler& sceneUp) {
  ui::gWindowManager.OnMouseUp(item);
  if (sceneUp) sceneUp(item);
}

bool ProcessMouseEnter(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  if (sceneHandler && sceneHandler(item)) return true;
  DispatchHover(item, true);
  return false;
}

bool ProcessMouseLeave(std::string_view item, const HoverHandler& sceneHandler) {
  if (ui::gEventListenLock) return false;
  if (sceneHandler && sceneHandler(item)) return true;
  DispatchHover(item, false);
  return false;
}

}  // namespace stage
