#pragma once

// The root windows of the two kinds of scene, built last in a scene's constructor. Each builds the window
// named after the scene (into the stage; the scene switch then moves it into place), calls the scene's
// Create once, and binds the root window's four pointer hooks to the scene.

#include <memory>

#include "engine/display_object.h"
#include "stage/scene.h"

namespace stage {

// A game scene, back to front: the zoomable "gamescene" with the scene's items, the inner window and the
// anchor "proxy_interface" for effects above the scene; the overlay window; the in-game panel. Clicks,
// releases and hover go through the click dispatch to the scene's handlers.
void GameScene(Scene& scene, std::unique_ptr<engine::DisplayObject> inner = nullptr,
               std::unique_ptr<engine::DisplayObject> overlay = nullptr);

// A cut scene, back to front: "camera" with the scene's items and the extra window; the full-screen fade
// "cutscene_fade", white or black; the cut-scene overlay. A click on "skip_area" goes to the next shot;
// releases and hover are never used.
void CutScene(Scene& scene, bool whiteFade, std::unique_ptr<engine::DisplayObject> extra = nullptr);

}  // namespace stage
