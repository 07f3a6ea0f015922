/*
 * Gives scenes their default construction and loading, and keeps the table of factories by which
 * they are found by name.
 */
#include "stage/scene.h"

#include <map>

#include "engine/log.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "tessel/base/globals.h"

namespace stage {
namespace {

// Made on first use, so it is ready however early a scene registers. The transparent comparison
// lets FindScene search with a string_view without building a string.
std::map<std::string, SceneFactory, std::less<>>& Scenes() {
  static std::map<std::string, SceneFactory, std::less<>> scenes;
  return scenes;
}

}  // namespace

Scene::Scene(const SceneVars& vars) {
  SetSceneGlobalVars(vars.name, vars.abandoned, vars.transition);
}

std::unique_ptr<engine::DisplayObject> Scene::Create() {
  // Empties the shared item collection first, or items of the scene before would end up in this
  // window.
  BeginSceneItems();
  AddSceneItems(tessel::gScriptPath + "layout.xml");
  return EndSceneItems();
}

void Scene::InitScene() {
  engine::Log("InitGlobalScene");
}

// Registering a name again replaces its factory.
void RegisterScene(std::string name, SceneFactory factory) {
  Scenes()[std::move(name)] = std::move(factory);
}

const SceneFactory* FindScene(std::string_view name) {
  const auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second;
}

}  // namespace stage
