#include "stage/interface_hooks.h"

#include <string>
#include <utility>

#include "interface/console_dialog.h"
#include "modes/mode_hooks.h"
#include "stage/scene_switch.h"

namespace stage {

void InstallInterfaceHooks() {
  modes::InstallInterfaceHooks();
  ui::gConsole.hooks.reloadScene = [](const std::string& scene) { map(scene); };
  SceneSwitchSteps& steps = SwitchSteps();
  steps.postInterface = [previous = std::move(steps.postInterface)] {
    modes::EndScene();
    if (previous) previous();
  };
}

}  // namespace stage
