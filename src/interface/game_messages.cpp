/*
 * Carries out the named game messages: pausing together with the options dialog, leaving for the
 * menu, and saving before the sound is shut down.
 */
#include "interface/game_messages.h"

#include "interface/options_dialog.h"
#include "interface/scene_frame.h"
#include "state/game_players.h"
#include "state/game_saveload.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace ui {

void PostGameMessage(std::string_view message) {
  if (message == "pause") {
    // A closing dialog cannot reopen, so the pause may not flip either.
    if (gOptions.animating()) return;
    // The pause flips first and the dialog then follows the new state, so the two cannot drift
    // apart.
    tessel::PauseGame(!tessel::IsGamePaused());
    gOptions.Enable(tessel::IsGamePaused());
  } else if (message == "quit") {
    QuitToMainMenu();
  } else if (message == "exitgame") {
    state::SaveGame();
    state::gGameState.DebugTimer();
    tessel::gAudioSystem.ShutDown();
  }
}

void QuitToMainMenu() {
  // In the menu this returns before the players are stored; elsewhere they are stored before the
  // scene change begins.
  if (tessel::gSceneName == "menu") return;
  state::gPlayers.StorePlayers();
  GoToScene("menu");
}

}  // namespace ui
