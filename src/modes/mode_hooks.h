#pragma once

// What the in-game interface asks of the play modes: their reset at every scene start with the panel, the
// passages' and obstacles' frame steps, the paw-print count kept at a scene's end, the portrait places of
// the conversation window, the developer console's view of the running search and its skip, and the
// searches' end with every scene. Beside them the game data's loaded paw-print count and the searches'
// picks, which let what rested on an object fall.

namespace modes {

// Start-up calls it once.
void InstallInterfaceHooks();

// At the end of every scene, before the world stores its inventory: a per-type search still running
// gives the player's items back, so that the world keeps them and not the search's kinds.
void EndScene();

}  // namespace modes
