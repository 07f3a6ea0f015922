#pragma once

// What the interface and the play modes reach of the stage: the scene switch for the developer console's
// reloads and the task list for the conversations' task names; with them the play modes' own hooks.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallInterfaceHooks();

}  // namespace stage
