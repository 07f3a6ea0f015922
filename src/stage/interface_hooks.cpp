#include "stage/interface_hooks.h"

#include <string>

#include "interface/console_dialog.h"
#include "modes/mode_hooks.h"
#include "stage/scene_switch.h"

namespace stage {

void InstallInterfaceHooks() {
  modes::InstallInterfaceHooks();
  ui::gConsole.hooks.reloadScene = [](const std::string& scene) { map(scene); };
}

}  // namespace stage
