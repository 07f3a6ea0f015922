#include "stage/interface_hooks.h"

#include <string>
#include <utility>

#include "interface/console_dialog.h"
#include "interface/options_dialog.h"
#include "modes/mode_hooks.h"
#include "stage/scene_switch.h"

namespace stage {

void InstallInterfaceHooks() {
  modes::InstallInterfaceHooks();
  ui::gConsole.hooks.reloadScene = [](const std::string& scene) { map(scene); };
  // Every scene start returns the options dialog to its hidden state and picks the scene's variant,
  // after whatever else the interface's start does.
  SceneSwitchSteps& steps = SwitchSteps();
  steps.initInterface = [previous = std::move(steps.initInterface)] {
    if (previous) previous();
    ui::gOptions.Init();
  };
}

}  // namespace stage
