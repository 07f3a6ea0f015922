/*
 * Tells whether an object would take a click, from the display tree and the current state of the
 * windows and play modes, so an answer holds only until that state changes.
 */
#include "playthrough/click_users.h"

#include <string>

#include "interface/interface_zoom_windows.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_obstacle.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_switcher.h"
#include "tessel/display/registry.h"

namespace playthrough {
namespace {

bool InRoom(const engine::DisplayObject& object) {
  const engine::DisplayObject* room = tessel::gSDK::GetObject("gamescene");
  // The object itself counts as its own ancestor; without a "gamescene" the result is false, and
  // UsesClicks then answers true for everything.
  for (const engine::DisplayObject* at = &object; at && room; at = at->parent()) {
    if (at == room) return true;
  }
  return false;
}

// What a play mode does something with, when no close-up is open.
bool KnownToAMode(const std::string& name) {
  const auto& words = modes::ISpyGame.rules().Items();
  // A word whose flag is already set does not settle the matter: the checks below may still claim
  // the name.
  if (const auto it = words.find(name); it != words.end() && !it->second) return true;
  if (modes::gPSpy.ItemsList().contains(name) || modes::gMSpy.IsClickable(name)) return true;
  if (!ui::gWindowManager.GetWindowItems(name).empty() && !ui::gWindowManager.IsWindowLocked(name) &&
      !ui::gWindowManager.IsWindowUndetected(name)) {
    return true;
  }
  if (modes::Passage::GetName(name) && modes::gPassage.IsOpen(name)) return true;
  // "spoor" matches anywhere in a name, "photo" only at its start.
  return modes::gSwitcher.Has(name) || modes::gQuest.Find(name) || modes::gObstacle.Find(name) ||
         name.find("spoor") != std::string::npos || name.starts_with("photo");
}

}  // namespace

bool UsesClicks(const engine::DisplayObject& object) {
  if (!InRoom(object)) return true;
  const std::string& open = ui::gWindowManager.GetActiveWindow();
  // Items of the open close-up itself go on to the mode checks.
  if (!open.empty() && ui::gWindowManager.GetItemWindow(object.name) != open) return true;
  return KnownToAMode(object.name);
}

}  // namespace playthrough
