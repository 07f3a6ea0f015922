#pragma once

// A scene: one private class per location, made afresh on every entry and destroyed on leaving. It
// overrides the hooks it needs. The scene switch keeps a left scene alive until the frame that left it
// has unwound, so a scene may end itself from inside its own callbacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class Scene {
 public:
  virtual ~Scene() = default;

  // Sets up the play modes and the initial state of the items; runs once per entry.
  virtual void InitScene();
  // Runs the scene's own animations and its task list, every frame.
  virtual void ProcessScene() {}
  // The scene is complete: pass flags, then the successor.
  virtual void OnSceneDone() {}

  // The pointer hooks that the root window calls for items without handlers of their own; the scene
  // builders install them. Unset hooks use nothing.
  std::function<bool()> OnSceneMouseClick, OnSceneMouseUp, OnSceneMouseEnter, OnSceneMouseLeave;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// The list of scenes: the game registers every scene by name once at start-up.
void RegisterScene(std::string name, SceneFactory factory);
const SceneFactory* FindScene(std::string_view name);

}  // namespace stage
