#pragma once

// A scene: one private class per location, made afresh on every entry and destroyed on leaving. Making
// it is loading the scene: its constructor names the scene (the base does that first, so everything after
// it reads the new scene's paths), sets up what the scene keeps, and last builds the root window with
// GameScene or CutScene, which read the scene's Create and its handlers. The scene overrides the hooks it
// needs. The scene switch keeps a left scene alive until the frame that left it has unwound, so a scene
// may end itself from inside its own callbacks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace stage {

// What SetSceneGlobalVars takes: the scene's name, its world and whether it is a transition scene.
struct SceneVars {
  std::string name;
  bool abandoned = false;
  bool transition = false;
};

class Scene {
 public:
  // SetSceneGlobalVars with these, before anything of the derived scene is made.
  explicit Scene(const SceneVars& vars);
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Builds the scene's items through the layout loader and gives the window that holds them; unless a
  // scene adds close-up groups or items of its own, they are those of the folder's "layout.xml" alone.
  // GameScene and CutScene call it once.
  virtual std::unique_ptr<engine::DisplayObject> Create();

  // Sets up the play modes and the initial state of the items; runs once per entry.
  virtual void InitScene();
  // Runs the scene's own animations and its task list, every frame.
  virtual void ProcessScene() {}
  // The scene is complete: pass flags, then the successor.
  virtual void OnSceneDone() {}

  // The handlers of a game scene, at the end of the click and hover dispatch. One that is not overridden
  // did not use the event.
  // A click on the item; a scene's own handler ends with the task list's ProcessClick.
  virtual bool OnMouseClick(std::string_view /*item*/) { return false; }
  // The held item (or the tool) applied to the target. Without a target, `used` is the tool slot's new
  // content, "" when the tool was taken off.
  virtual bool OnUse(std::string_view /*used*/, std::optional<std::string_view> /*target*/) { return false; }
  virtual void OnMouseUp(std::string_view /*item*/) {}
  // True stops the rest of the hover dispatch.
  virtual bool OnMouseEnter(std::string_view /*item*/) { return false; }
  virtual bool OnMouseLeave(std::string_view /*item*/) { return false; }

  // The pointer hooks that the root window calls for items without handlers of their own; GameScene and
  // CutScene install them, bound to this scene. Unset hooks use nothing.
  std::function<bool()> OnSceneMouseClick, OnSceneMouseUp, OnSceneMouseEnter, OnSceneMouseLeave;

  // The item that the scene's reward dialog offers; "" for none.
  std::string usefulitem;
  // The character whose conversation window the panel holds; "" for none.
  std::string character;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// The list of scenes: the game registers every scene by name once at start-up.
void RegisterScene(std::string name, SceneFactory factory);
const SceneFactory* FindScene(std::string_view name);

}  // namespace stage
