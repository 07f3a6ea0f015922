#pragma once

// What the in-game interface reaches of the layers above it: the scene switch for the developer console's
// reloads, the play modes' hooks and their end before the interface's at every scene end, the cut-scene film
// reset at every scene start and the task list cleared at every scene end.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallInterfaceHooks();

}  // namespace stage
