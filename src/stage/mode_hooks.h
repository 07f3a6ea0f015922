#pragma once

// What the play modes need of the layers around them: their per-scene start and the paw-print count's
// keeping at a scene's end (both steps of the scene switch), the loaded game's paw-print count, and the
// task list that a conversation relabels.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallModeHooks();

// The play modes' share of the interface's start of a scene with the panel, in the interface's order.
void InitModes();

}  // namespace stage
