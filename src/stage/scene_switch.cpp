#include "stage/scene_switch.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/memory.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_frame.h"
#include "stage/interface_lifecycle.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "state/game_saveload.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/atlas.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/item_helpers.h"
#include "tessel/motion/transition.h"

namespace stage {
namespace {

std::unique_ptr<Scene> current;
// Scenes left during this frame: their code may still be on the stack.
std::vector<std::unique_ptr<Scene>> retired;

// The zoomable picture snaps into its bounds: pinned at the origin unless zoomed.
void KeepGameSceneInBounds(std::optional<double> /*speed*/) {
  engine::DisplayObject* scene = tessel::gSDK::GetObject("gamescene");
  if (!scene) return;
  if (scene->xScale == 1) {
    scene->x = 0;
    scene->y = 0;
    return;
  }
  scene->x = std::clamp(scene->x, 1024 * (1 - scene->xScale), 0.f);
  scene->y = std::clamp(scene->y, 768 * (1 - scene->yScale), 0.f);
}

void Unload() {
  using namespace tessel;
  PostInterface();
  // The old scene's steps go with it.
  gSceneTasker.Init();
  gTransition.release();
  // Sequence completions queued by the old scene's last update would run in the new one.
  gSequencer.dropCompletions();
  gAudioSystem.Release();
  state::gPrevSceneAbandoned = state::gSceneAbandoned;
  SetSceneAbandoned(false);
  PauseGame(false);
  state::gCustomInterface = false;
  Particles.CleanUp();
  gSDK::ReleaseFxLibrary();
  gSDK::ReleaseAnimations();
  gSDK::RemoveObject(gSceneName);
  // The old scene's close-ups and their hooks, which hold the old scene, go with it: a cut scene that
  // follows has no panel to set the close-ups up afresh, and a click there would close one of them.
  ui::gWindowManager.Init();
  TGameWindow.ReleaseGameScene();
  // The scene object goes last, once the frame that left it has unwound.
  retired.push_back(std::move(current));
}

void BringUp(std::unique_ptr<Scene> scene) {
  using namespace tessel;
  current = std::move(scene);
  SetInFront(gSceneName, "windows_container");
  TGameWindow.OnClick = current->OnSceneMouseClick;
  TGameWindow.OnMouseUp = current->OnSceneMouseUp;
  TGameWindow.OnMouseEnter = current->OnSceneMouseEnter;
  TGameWindow.OnMouseLeave = current->OnSceneMouseLeave;
  if (IsItemExists("gamescene")) {
    TGameWindow.SetGameScene("gamescene", KeepGameSceneInBounds);
    KeepGameSceneInBounds({});
  }
  gResetTimer();
  InitAudio();
  InitInterface();
  current->InitScene();
  state::SaveGame();
  state::gNextScene.clear();
  state::gLoadingGame = false;
  gResetTimer();
  ui::IntroScene();
}

}  // namespace

void map(std::string_view requested) {
  std::string name(requested);
  const SceneFactory* factory = FindScene(name);
  if (!factory) {
    engine::Log("map: there is no scene '{}'", name);
    state::gNextScene.clear();
    if (name == "menu" || !FindScene("menu")) return;
    name = "menu";
    factory = FindScene(name);
  }
  state::gLoadingGame = true;
  if (!tessel::gSceneName.empty()) Unload();
  // Entering again the scene just left (a reload) starts from the inventory it was entered with.
  state::EnterScene(name);
  // The scene's music is decoded on a worker while its set-up loads its pictures.
  if (const auto track = SceneMusicTrack(name)) tessel::PrefetchMusic(*track);
  // Making the scene runs its set-up: its globals, its tables and its root window.
  BringUp((*factory)());
  engine::ReturnFreedMemory();
}

void SetSceneGlobalVars(std::string_view name, bool abandoned, bool transition) {
  tessel::gSceneName = name;
  tessel::gGraphicsPath = "scenes/" + std::string(name) + "/";
  tessel::gScriptPath = tessel::gGraphicsPath;
  if (abandoned) SetSceneAbandoned(true);
  state::gSceneTransition = transition;
}

void SetSceneAbandoned(bool abandoned) {
  state::gSceneAbandoned = abandoned;
}

void EnableEventListen(std::string_view name, bool on) {
  if (tessel::gSDK::GetObject(name)) tessel::SetHoverMouse(name, on);
}

Scene* CurrentScene() {
  return current.get();
}

void FreeRetiredScene() {
  retired.clear();
}

}  // namespace stage
