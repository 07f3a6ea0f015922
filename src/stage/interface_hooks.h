#pragma once

// What the in-game interface reaches of the layers above it: the scene switch for the developer console's
// reloads, and the play modes' hooks.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallInterfaceHooks();

}  // namespace stage
