/*
 * Moves progress between gGameState, the current profile and the layers behind the hooks. Each
 * world's items rest in the record under its own key, picked by gSceneAbandoned, so that flag must
 * still describe the world being left when PushInventory runs and the new one when PopInventory
 * runs.
 */
#include "state/game_saveload.h"

#include <string>
#include <vector>

#include "state/game_players.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "tessel/base/globals.h"

namespace state {
namespace {

std::string_view WorldInventory() {
  return gSceneAbandoned ? kDarkInventory : kLightInventory;
}

void SetPawPrintCount() {
  if (Hooks().setPawPrintCount) Hooks().setPawPrintCount(gGameState.Get<int>("SpoorCount"));
}

}  // namespace

bool IsNoSaveScene(std::string_view scene) {
  return scene == "menu" || scene == "credits" || scene == "logos";
}

void SaveGame() {
  if (IsNoSaveScene(tessel::gSceneName)) return;
  gGameState.Set("SceneName", tessel::gSceneName);
  gPlayers.SaveGameData();
}

void LoadGame() {
  // The returned names are dropped: emptying the inventory first keeps PopInventory from appending
  // the loaded items to leftovers.
  if (Hooks().takeInventory) Hooks().takeInventory();
  gPlayers.LoadGameData();
  SetPawPrintCount();
  PopInventory();
  gPlayers.SetPlayerSettings();
}

void PushInventory() {
  std::vector<std::string> items;
  if (Hooks().takeInventory) items = Hooks().takeInventory();
  gGameState.Set(WorldInventory(), items);
}

void PopInventory() {
  if (Hooks().addToInventory)
    Hooks().addToInventory(gGameState.Get<std::vector<std::string>>(WorldInventory()));
}

void EnterScene(std::string_view scene) {
  if (gGameState.RestoreSceneEntry(scene)) {
    SetPawPrintCount();
  } else {
    gGameState.MarkSceneEntry(scene);
  }
}

}  // namespace state
