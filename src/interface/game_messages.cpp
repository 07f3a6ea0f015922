#include "interface/game_messages.h"

#include "tessel/audio/audio_system.h"
#include "tessel/motion/item_helpers.h"

namespace ui {

void PostGameMessage(std::string_view message) {
  if (message == "pause") {
    tessel::PauseGame(!tessel::IsGamePaused());
  } else if (message == "exitgame") {
    tessel::gAudioSystem.ShutDown();
  }
}

}  // namespace ui
