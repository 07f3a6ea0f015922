#pragma once

// What every cut scene does alike: its shot groups made in stacking order, each from its own picture in the
// scene's folder without a shade, and its film started, the scene's track with it.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/display_object.h"
#include "stage/cutscene.h"
#include "stage/scene.h"

namespace scenes::common {

// One group per name, in order; items[i] receives the item names of groups[i].
std::unique_ptr<engine::DisplayObject> CreateShotGroups(std::span<const char* const> groups,
                                                        std::span<std::vector<std::string>> items);

// Hands the shots and captions to the film, queues its tasks, starts the first shot and the music of that
// key.
void StartFilm(stage::Scene& scene, const std::string& music, std::vector<stage::CutsceneShot> shots,
               std::vector<stage::CutsceneCaption> captions);

}  // namespace scenes::common
