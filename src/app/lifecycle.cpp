#include "app/lifecycle.h"

#include <optional>

#include "engine/system.h"
#include "interface/game_messages.h"
#include "interface/options_dialog.h"
#include "state/game_players.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace app {
namespace {

// The master volume at the suspend that is not yet resumed. A resume without a suspend, or a second
// suspend, must not mute the game, so only a matched pair moves the volume.
std::optional<double> volume_at_suspend;

}  // namespace

void OnGameSuspend() {
  ui::gOptions.Pause();
  tessel::PauseGame(true);
  if (!volume_at_suspend) {
    volume_at_suspend = tessel::GetAudioVolume();
    tessel::SetAudioVolume(0);
  }
  tessel::PauseSound(0, true);
  state::gPlayers.StorePlayers();
}

void OnGameResume() {
  // The time spent in the background is not one frame step.
  tessel::gResetTimer();
  if (volume_at_suspend) {
    tessel::SetAudioVolume(*volume_at_suspend);
    volume_at_suspend.reset();
  }
  tessel::PauseSound(0, false);
}

void OnGameExit() {
  state::gPlayers.StorePlayers();
  engine::RequestExit();
}

bool OnKeyEvent(std::string_view key, bool down) {
  if (!down || (key != "back" && key != "escape")) return false;
  if (tessel::gSceneName == "menu") {
    if (ui::QuitDialog) ui::QuitDialog();
  } else {
    ui::PostGameMessage("pause");
  }
  return true;
}

}  // namespace app
