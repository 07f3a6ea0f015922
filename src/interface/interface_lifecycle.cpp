/*
 * Takes the in-game interface through the life of a scene. InitInterface resets input, cursor and
 * locks and then builds up the panel, ProcessInterface runs once per frame, and PostInterface
 * stores what must outlast the scene. A scene with state::gCustomInterface set skips the panel's
 * setup and its updates, but still gets the held item, the dragged item and the advance of tweens
 * and sequences. Parts that not every game has are reached through Hooks(), where an empty entry
 * is skipped.
 */
#include "interface/interface_lifecycle.h"

#include <functional>
#include <string>

#include "interface/game_common.h"
#include "interface/ingame_layout.h"
#include "interface/input_locks.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_hooks.h"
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

namespace ui {
namespace {

// Calling an empty std::function throws, so an unset hook is tested first.
void Call(const std::function<void()>& step) {
  if (step) step();
}

bool CustomCursorSetting() {
  return state::gGameGlobals.Get("options").AsTable().Get("custom_cursor").AsBool(true);
}

// The inventory strip as built: no selection, every slot listening to hover, every counter empty.
void ResetItemStrip() {
  tessel::EnableWindow(gGameInterface.itemselection, false);
  for (int i = 1; i <= gGameInterface.itemlistcount; ++i) {
    const std::string slot = std::string(gGameInterface.itemlistnames) + std::to_string(i);
    if (tessel::gSDK::GetObject(slot)) tessel::SetHoverMouse(slot, true);
    tessel::SetLabel(std::string(gGameInterface.itemcounters) + std::to_string(i), "");
  }
}

void InitPanel() {
  const InterfaceHooks& hooks = Hooks();
  HideStoryText();
  InGameEnableInventory(true);
  InGameEnableTasklist(true);
  InitWordList();
  ResetItemStrip();
  // Init empties the list, hand and tool slot, so it must come before state::PopInventory at the
  // end of this method. The other way round, the restored items would be lost.
  gInventory.Init();
  gInventory.EnableTips(false);
  gWindowManager.Init();
  // The list holds addresses, so the hooks are called in place without copying the functions. The
  // order given is the order in which they run.
  for (const auto* step :
       {&hooks.initGravity, &hooks.initISpy, &hooks.initPSpy, &hooks.initMSpy, &hooks.initQuest}) {
    Call(*step);
  }
  gHint.Init();
  for (const auto* step : {&hooks.initPassage, &hooks.initObstacle, &hooks.initSwitcher}) Call(*step);
  gUsefulItem.Init();
  gPhotos.Init();
  gPrompting.Init();
  Call(hooks.initSpoor);
  gWordListMover.Init();
  // The word list, standing down as built, slides up out of the way during the opening fade.
  ShowInventory(true);
  Call(hooks.initInteraction);
  state::PopInventory();
}

}  // namespace

void InitInterface() {
  tessel::TGameWindow.multitouchClear();
  tessel::TGameWindow.multitouchEnable(true);
  gOptions.Init();
  gCursor.Init(CustomCursorSetting());
  // All three locks start open, so that one left on by the previous scene cannot block input in
  // this one.
  EventListenLock(false);
  ClickListenLock(false);
  EventInteractionLock(false);
  Call(Hooks().initCutscene);
  if (state::gCustomInterface) {
    if (tessel::gSDK::GetObject("ingame_interface")) tessel::EnableWindow("ingame_interface", false);
  } else {
    InitPanel();
  }
  gUsable.Init();
}

void ProcessInterface(double stepMs) {
  const InterfaceHooks& hooks = Hooks();
  // The icon moves before the tip, because a moving tip is placed relative to the icon. Swapped,
  // the tip would trail by one frame.
  gInventory.UpdateCursor();
  gInventory.UpdateTipPosition();
  if (!state::gCustomInterface) {
    gPrompting.Update();
    // Desktop builds place the dragged item in every frame; touch builds do so only in frames
    // where the pointer has moved.
    gUsable.Update(game_common::IsDesktop());
    Call(hooks.updatePassage);
    if (hooks.updateObstacle) hooks.updateObstacle(tessel::gDeltaTime);
  }
  // The only place where these advance: every tween, timer and frame sequence of the game, and with them
  // their completions (scene changes included), runs here.
  tessel::gTransition.update(stepMs);
  tessel::gSequencer.update(stepMs);
  tessel::Particles.Update(stepMs);
}

void PostInterface() {
  const InterfaceHooks& hooks = Hooks();
  gUsable.Init();
  // The list is handed over here for storage, and InitPanel brings it back at the next start.
  state::PushInventory();
  if (hooks.pawPrintCount) state::gGameState.Set("SpoorCount", hooks.pawPrintCount());
  Call(hooks.clearTasks);
  tessel::gSDK::ReleaseFxLibrary();
  tessel::Particles.CleanUp();
}

}  // namespace ui
