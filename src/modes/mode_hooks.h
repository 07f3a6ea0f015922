#pragma once

// What the interface and the game data ask of the play modes: the portrait places of the conversation
// window, the developer console's view of the running search and its skip, the loaded paw-print count and
// the searches' picks, which let what rested on an object fall; and the searches' end with every scene.

namespace modes {

// Start-up calls it once.
void InstallInterfaceHooks();

// At the end of every scene, before the world stores its inventory: a per-type search still running
// gives the player's items back, so that the world keeps them and not the search's kinds.
void EndScene();

}  // namespace modes
