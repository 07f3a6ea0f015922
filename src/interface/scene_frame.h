#pragma once

// The frame of every scene: the full-screen fade "fade_screen" and the curtains, both children of the root
// window above every scene. The intro brings a scene in under them, the outro takes it out, and a scene
// change is requested through the outro. The fade is white in light scenes and black in abandoned ones.

#include <functional>
#include <string_view>

namespace ui {

// Fade and curtain time; the world cross-fade takes as long and holds the rest back by kWorldChangeWait.
inline constexpr double kFrameSeconds = 1.4;
inline constexpr double kWorldChangeWait = 0.6;

// The scene switch's last step: tints the fade for the new world at once; a few frames later, with the
// new scene drawn under the cover, cross-fades the curtain sets when the world changed, fades the cover
// out, opens closed curtains and fades the master volume in. Nothing without "fade_screen".
void IntroScene();

// Covers the scene: the click lock holds while the fade rises, the curtains close unless the scene is a
// transition scene, the master volume falls. onDone runs once the screen is covered. A scene leaves once:
// an outro while one is under way (or after one, until the next intro) is ignored, its onDone never runs.
void OutroScene(std::function<void()> onDone);

// From the outro's start until the next intro: the scene is on its way out.
bool SceneLeaving();

// Saves the global settings and runs the outro; once the screen is covered the main loop switches to the
// scene. The current scene's tasks and animations run on under the fade until then.
void GoToScene(std::string_view name);

}  // namespace ui
