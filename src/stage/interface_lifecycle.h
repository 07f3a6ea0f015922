#pragma once

// The three steps through which the interface and the play modes live with a scene: InitInterface at
// every scene start, ProcessInterface on every frame, PostInterface at every scene end. Scenes with an
// interface of their own (gCustomInterface) skip everything that concerns the panel.

namespace stage {

// After the scene's window is built and before its InitScene: the locks released, the cursor and the
// cut-scene state reset; in a scene with the panel, every interface and mode table re-initialised and the
// inventory of the scene's world restored. In a scene with its own interface the panel is hidden.
void InitInterface();

// Every frame, before the scene's ProcessScene: the held item's icon and tip; in scenes with the panel
// the prompts, the following item, the passages and the obstacles; then the tween engine, the frame
// sequencer and the particles, which advance nowhere else. They run also while the game is paused.
void ProcessInterface(double stepMs);

// The first step of a scene's unload: no item follows the pointer, the inventory is stored for the world
// left, the paw-print count is kept, the task list cleared and the effects released.
void PostInterface();

}  // namespace stage
