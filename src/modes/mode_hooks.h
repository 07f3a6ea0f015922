#pragma once

// What the in-game interface asks of the searches: their reset at every scene start with the panel, the
// developer console's view of the running search and its skip, and their end with every scene.

namespace modes {

// Start-up calls it once.
void InstallInterfaceHooks();

// At the end of every scene, before the world stores its inventory: a per-type search still running
// gives the player's items back, so that the world keeps them and not the search's kinds.
void EndScene();

}  // namespace modes
