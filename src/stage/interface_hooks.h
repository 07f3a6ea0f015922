#pragma once

// What the in-game interface reaches of the stage: the scene switch for the developer console's reloads,
// the per-scene start of the options dialog, and the searches' hooks.

namespace stage {

// Start-up calls it once, before the first scene.
void InstallInterfaceHooks();

}  // namespace stage
