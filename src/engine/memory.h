#pragma once

// How the game's memory is handed out and given back to the system.

namespace engine {

// Sets the allocator up for a game that loads and frees a scene's worth of pictures at every switch.
// Call before SDL's first allocation; later calls do nothing.
void SetUpAllocator();

// Gives the space freed since the last call back to the system (after a scene switch).
void ReturnFreedMemory();

}  // namespace engine
