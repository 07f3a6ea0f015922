/*
 * Builds a cut scene's picture groups and starts its playback. Both steps work on shared stage
 * state: the first between a begin and an end of the scene's items, the second on the global
 * cutscene and tasker.
 */
#include "scenes/common/cutscene_film.h"

#include <cassert>
#include <utility>

#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "tessel/base/globals.h"

namespace scenes::common {

std::unique_ptr<engine::DisplayObject> CreateShotGroups(std::span<const char* const> groups,
                                                        std::span<std::vector<std::string>> items) {
  // The loop indexes both spans with one number, so items must hold a slot for every group.
  assert(groups.size() == items.size());
  stage::BeginSceneItems();
  for (std::size_t group = 0; group < groups.size(); ++group)
    stage::AddSceneGroup(tessel::gScriptPath, groups[group], items[group], {.noBackdrop = true});
  return stage::EndSceneItems();
}

void StartFilm(stage::Scene& scene, const std::string& music, std::vector<stage::CutsceneShot> shots,
               std::vector<stage::CutsceneCaption> captions) {
  // The cutscene must hold its shots and captions before its task list is created, and the tasker
  // needs those tasks before its Setup.
  stage::gCutscene.Setup(std::move(shots), std::move(captions));
  stage::gSceneTasker.Init();
  stage::gSceneTasker.AddTasks(stage::gCutscene.CreateTaskList(scene));
  stage::gSceneTasker.Setup();
  stage::PlaySceneMusic(music);
}

}  // namespace scenes::common
