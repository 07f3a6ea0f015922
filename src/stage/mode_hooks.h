#pragma once

// What the play modes and the interface need of each other across the layers: the modes' per-scene start,
// their frame steps and the paw-print count's keeping among the interface's steps, the portrait places of
// the character table for the conversation window, the loaded game's paw-print count, and the task list
// that a conversation relabels.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallModeHooks();

}  // namespace stage
