#include "stage/interface_lifecycle.h"

#include <string>

#include "interface/game_common.h"
#include "interface/ingame_layout.h"
#include "interface/input_locks.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_usable.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "interface/options_dialog.h"
#include "interface/story_text.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_m_spy.h"
#include "modes/game_obstacle.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "modes/game_spoor.h"
#include "modes/game_switcher.h"
#include "modes/mode_hooks.h"
#include "stage/cutscene.h"
#include "stage/scene_tasker.h"
#include "state/game_saveload.h"
#include "state/game_settings.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"
#include "tessel/display/sequencer.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/transition.h"

namespace stage {
namespace {

bool CustomCursorSetting() {
  return state::gGameGlobals.Get("options").AsTable().Get("custom_cursor").AsBool(true);
}

// The inventory strip as built: no selection, every slot listening to hover, every counter empty.
void ResetItemStrip() {
  tessel::EnableWindow(ui::gGameInterface.itemselection, false);
  for (int i = 1; i <= ui::gGameInterface.itemlistcount; ++i) {
    const std::string slot = std::string(ui::gGameInterface.itemlistnames) + std::to_string(i);
    if (tessel::gSDK::GetObject(slot)) tessel::SetHoverMouse(slot, true);
    tessel::SetLabel(std::string(ui::gGameInterface.itemcounters) + std::to_string(i), "");
  }
}

void InitPanel() {
  ui::HideStoryText();
  ui::InGameEnableInventory(true);
  ui::InGameEnableTasklist(true);
  ui::InitWordList();
  ResetItemStrip();
  ui::gInventory.Init();
  ui::gInventory.EnableTips(false);
  ui::gWindowManager.Init();
  modes::gGravity.Init();
  modes::ISpyGame.Init();
  modes::gPSpy.Init();
  modes::gMSpy.Init();
  modes::gQuest.Init();
  ui::gHint.Init();
  modes::gPassage.Init();
  modes::gObstacle.Init();
  modes::gSwitcher.Init();
  ui::gUsefulItem.Init();
  ui::gPhotos.Init();
  ui::gPrompting.Init();
  modes::gSpoor.Init();
  ui::gWordListMover.Init();
  // The word list, standing down as built, slides up out of the way during the opening fade.
  ui::ShowInventory(true);
  modes::gInteraction.Init();  // hides the conversation window
  state::PopInventory();
}

}  // namespace

void InitInterface() {
  tessel::TGameWindow.multitouchClear();
  tessel::TGameWindow.multitouchEnable(true);
  ui::gOptions.Init();
  ui::gCursor.Init(CustomCursorSetting());
  ui::EventListenLock(false);
  ui::ClickListenLock(false);
  ui::EventInteractionLock(false);
  gCutscene.Init();
  if (state::gCustomInterface) {
    if (tessel::gSDK::GetObject("ingame_interface")) tessel::EnableWindow("ingame_interface", false);
  } else {
    InitPanel();
  }
  ui::gUsable.Init();
}

void ProcessInterface(double stepMs) {
  ui::gInventory.UpdateCursor();
  ui::gInventory.UpdateTipPosition();
  if (!state::gCustomInterface) {
    ui::gPrompting.Update();
    ui::gUsable.Update(ui::game_common::IsDesktop());
    modes::gPassage.Update();
    modes::gObstacle.Update(tessel::gDeltaTime);
  }
  // The only place where these advance: every tween, timer and frame sequence of the game, and with them
  // their completions (scene changes included), runs here.
  tessel::gTransition.update(stepMs);
  tessel::gSequencer.update(stepMs);
  tessel::Particles.Update(stepMs);
}

void PostInterface() {
  ui::gUsable.Init();
  // A count search still running gives the player's items back, so that the world keeps them.
  modes::EndScene();
  state::PushInventory();
  state::gGameState.Set("SpoorCount", modes::gSpoor.GetCount());
  gSceneTasker.Init();
  tessel::gSDK::ReleaseFxLibrary();
  tessel::Particles.CleanUp();
}

}  // namespace stage
