#include "stage/interface_hooks.h"

#include <string>
#include <utility>

#include "interface/console_dialog.h"
#include "interface/interface_hooks.h"
#include "modes/game_interaction.h"
#include "modes/mode_hooks.h"
#include "stage/cutscene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"

namespace stage {

void InstallInterfaceHooks() {
  modes::InstallInterfaceHooks();
  ui::gConsole.hooks.reloadScene = [](const std::string& scene) { map(scene); };
  ui::InterfaceHooks& hooks = ui::Hooks();
  hooks.initCutscene = [] { gCutscene.Init(); };
  hooks.clearTasks = [] { gSceneTasker.Init(); };
  // A conversation names the task of its current speech.
  modes::gInteraction.renameTask = [](std::string name) {
    gSceneTasker.UpdateCurrentTaskName(std::move(name));
  };
  SceneSwitchSteps& steps = SwitchSteps();
  steps.postInterface = [previous = std::move(steps.postInterface)] {
    modes::EndScene();
    if (previous) previous();
  };
}

}  // namespace stage
