#pragma once

// The scene switch: unloads the current scene in a fixed order and brings the next one up.

#include <functional>
#include <string_view>

#include "stage/scene.h"

namespace stage {

// Switches to the scene of that name at once. A name without a scene logs and goes to the menu.
void map(std::string_view name);

// The first call of every scene: its name, paths and world.
void SetSceneGlobalVars(std::string_view name, bool abandoned, bool transition);
void SetSceneAbandoned(bool abandoned);

// Desktop hover dispatch for the named item, on or off; an unregistered name is ignored.
void EnableEventListen(std::string_view name, bool on);

// The scene in force, or null before the first one.
Scene* CurrentScene();

// Frees a scene left during this frame. The main loop calls it once the frame has unwound.
void FreeRetiredScene();

}  // namespace stage
