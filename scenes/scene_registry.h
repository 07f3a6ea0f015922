#pragma once

// The story's scenes, the menu and the credits: every folder under scenes/ with a scene.cpp. The build
// writes the definition from the folders, so adding a scene is adding its folder.

namespace scenes {

// Registers every scene's factory with the list of scenes under its folder's name.
void RegisterAllScenes();

}  // namespace scenes
