/*
 * Fills the hook tables of the interface and the state, and one hook of the conversations, with
 * small lambdas that forward to the global mode objects and the task list. The lambdas capture
 * nothing and reach those objects only when called, so installing them changes no mode's state.
 */
#include "stage/mode_hooks.h"

#include <optional>
#include <string>
#include <utility>

#include "interface/game_common_characters.h"
#include "interface/interface_hooks.h"
#include "modes/game_gravity.h"
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "stage/scene_tasker.h"
#include "state/state_hooks.h"

namespace stage {

void InstallModeHooks() {
  ui::InterfaceHooks& hooks = ui::Hooks();
  // A character that the table does not know gives nullopt, not a place at 0, 0.
  hooks.characterPlace = [](const std::string& character) -> std::optional<ui::CharacterPlace> {
    const std::optional<ui::game_common::CharacterInfo> info = ui::game_common::GetCharacterInfo(character);
    if (!info) return std::nullopt;
    return ui::CharacterPlace{.x = info->x, .y = info->y, .fx = info->fx, .fy = info->fy};
  };
  hooks.initGravity = [] { modes::gGravity.Init(); };
  hooks.initQuest = [] { modes::gQuest.Init(); };
  hooks.initPassage = [] { modes::gPassage.Init(); };
  hooks.initObstacle = [] { modes::gObstacle.Init(); };
  hooks.initSwitcher = [] { modes::gSwitcher.Init(); };
  hooks.initSpoor = [] { modes::gSpoor.Init(); };
  hooks.initInteraction = [] { modes::gInteraction.Init(); };
  hooks.updatePassage = [] { modes::gPassage.Update(); };
  hooks.updateObstacle = [](double seconds) { modes::gObstacle.Update(seconds); };
  hooks.pawPrintCount = [] { return modes::gSpoor.GetCount(); };

  // The counterpart of pawPrintCount above: that one reads the count, this one writes it.
  state::Hooks().setPawPrintCount = [](int count) { modes::gSpoor.SetCount(count); };
  // InstallInterfaceHooks assigns this same hook with the same effect, so the order of the two
  // calls does not matter for it.
  modes::gInteraction.renameTask = [](std::string name) {
    gSceneTasker.UpdateCurrentTaskName(std::move(name));
  };
}

}  // namespace stage
