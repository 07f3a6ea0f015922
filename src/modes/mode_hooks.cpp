/*
 * Fills in the callbacks through which the interface, a loaded game and the searches' picks reach
 * the play modes, and ends a running gPSpy search with its scene.
 */
#include "modes/mode_hooks.h"

#include <optional>
#include <string>
#include <string_view>

#include "interface/console_dialog.h"
#include "interface/game_common_characters.h"
#include "interface/interface_hooks.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_m_spy.h"
#include "modes/game_p_spy.h"
#include "modes/game_spoor.h"
#include "modes/gravity_link.h"
#include "state/state_hooks.h"

namespace modes {

void InstallInterfaceHooks() {
  ui::InterfaceHooks& hooks = ui::Hooks();
  // The lambdas capture nothing and reach the modes through their globals, so no local object has
  // to outlive them.
  hooks.characterPlace = [](const std::string& character) -> std::optional<ui::CharacterPlace> {
    const std::optional<ui::game_common::CharacterInfo> info = ui::game_common::GetCharacterInfo(character);
    // An unknown character yields no place at all, rather than a place at zero.
    if (!info) return std::nullopt;
    return ui::CharacterPlace{.x = info->x, .y = info->y, .fx = info->fx, .fy = info->fy};
  };
  // A loaded game brings its paw-print count; a pick lets what rested on the object fall.
  state::Hooks().setPawPrintCount = [](int count) { gSpoor.SetCount(count); };
  gApplyGravity = [](std::string_view item) { gGravity.Apply(item); };

  ui::ConsoleHooks& console = ui::gConsole.hooks;
  console.searchRunning = [] { return ISpyGame.available || gPSpy.enable || gMSpy.available; };
  // ISpyGame and gMSpy are told to skip whether or not they are running; gPSpy is checked first.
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
