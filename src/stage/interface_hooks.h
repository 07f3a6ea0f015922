#pragma once

// What the in-game interface reaches of the stage: the scene switch for the developer console's reloads,
// the cut-scene film reset at every scene start and the task list cleared at every scene end.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallInterfaceHooks();

}  // namespace stage
