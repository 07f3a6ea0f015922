#include "stage/interface_hooks.h"

#include <string>
#include <utility>

#include "interface/console_dialog.h"
#include "modes/game_interaction.h"
#include "modes/mode_hooks.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"

namespace stage {

void InstallInterfaceHooks() {
  modes::InstallInterfaceHooks();
  ui::gConsole.hooks.reloadScene = [](const std::string& scene) { map(scene); };
  // A conversation names the task of its current speech.
  modes::gInteraction.renameTask = [](std::string name) {
    gSceneTasker.UpdateCurrentTaskName(std::move(name));
  };
}

}  // namespace stage
