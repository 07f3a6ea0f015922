#include "stage/mode_hooks.h"

#include <string>
#include <utility>

#include "modes/game_gravity.h"
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"

namespace stage {

void InitModes() {
  modes::gGravity.Init();
  modes::gQuest.Init();
  modes::gPassage.Init();
  modes::gObstacle.Init();
  modes::gSwitcher.Init();
  modes::gSpoor.Init();
  modes::gInteraction.Init();
}

void InstallModeHooks() {
  state::Hooks().setPawPrintCount = [](int count) { modes::gSpoor.SetCount(count); };
  modes::gInteraction.renameTask = [](std::string name) {
    gSceneTasker.UpdateCurrentTaskName(std::move(name));
  };

  SceneSwitchSteps& steps = SwitchSteps();
  // Scenes with an interface of their own (the menu, the cut scenes) keep the modes as they are.
  steps.initInterface = [previous = std::move(steps.initInterface)] {
    if (previous) previous();
    if (!state::gCustomInterface) InitModes();
  };
  // The count lives with the game, so that the next scene and the next save have it.
  steps.postInterface = [previous = std::move(steps.postInterface)] {
    if (previous) previous();
    state::gGameState.Set("SpoorCount", modes::gSpoor.GetCount());
  };
}

}  // namespace stage
