#include "modes/mode_hooks.h"

#include "interface/console_dialog.h"
#include "interface/interface_hooks.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"

namespace modes {

void InstallInterfaceHooks() {
  ui::InterfaceHooks& hooks = ui::Hooks();
  hooks.initISpy = [] { ISpyGame.Init(); };
  hooks.initPSpy = [] { gPSpy.Init(); };
  hooks.initMSpy = [] { gMSpy.Init(); };

  ui::ConsoleHooks& console = ui::gConsole.hooks;
  console.searchRunning = [] { return ISpyGame.available || gPSpy.enable || gMSpy.available; };
  console.skipSearch = [] {
    if (gPSpy.enable) gPSpy.Skip();
    ISpyGame.Skip();
    gMSpy.Skip();
  };
}

void EndScene() {
  if (gPSpy.enable) gPSpy.Finilize();
}

}  // namespace modes
