#pragma once

// Saving and loading the current player's game, and the two worlds' inventories across scenes.

#include <string_view>

namespace state {

// The menu, the credits and the logos never save.
bool IsNoSaveScene(std::string_view scene);

// After every scene load (and on exit): unless the scene in play is a no-save scene, it becomes the
// scene to resume, and the game data is copied into the current profile and written.
void SaveGame();
// The current profile's progress: the inventory and the paw-print count as it left them, and its
// settings in force.
void LoadGame();

// At every scene unload: the inventory becomes the stored list of the world being left, and is emptied.
void PushInventory();
// At every load of a scene with the panel: the stored list of the scene's world joins the inventory.
void PopInventory();

// The scene switch calls this once the scene left is unloaded and before the next one is set up.
// Entering the same scene again (a reload for a language change or from the developer console) starts
// from the inventories and the paw-print count that it was entered with, so that nothing picked up or
// used in the interrupted visit is doubled or lost; any other scene is marked as entered with the
// present ones.
void EnterScene(std::string_view scene);

}  // namespace state
