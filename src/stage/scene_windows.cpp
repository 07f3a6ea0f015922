/*
 * Builds the window tree of a scene, either playable or cut scene, inserts it into the stage and
 * fills in the scene's four mouse handlers. The root takes its name from gSceneName, so
 * SetSceneGlobalVars has to run first; the scene switch later removes the tree by that name. The
 * handlers must be set while the scene is being made, because the switch passes them to the game
 * window right afterwards.
 */
#include "stage/scene_windows.h"

#include <string>
#include <utility>

#include "interface/game_common.h"
#include "interface/interface_ingame.h"
#include "stage/click_dispatch.h"
#include "stage/cutscene.h"
#include "stage/cutscene_interface.h"
#include "tessel/base/globals.h"
#include "tessel/display/builders.h"

namespace stage {
namespace {

void InsertIntoStage(std::unique_ptr<engine::DisplayObject> root) {
  if (root) engine::Stage().Insert(std::move(root));
}

}  // namespace

void GameScene(Scene& scene, std::unique_ptr<engine::DisplayObject> inner,
               std::unique_ptr<engine::DisplayObject> overlay) {
  using tessel::kMax;
  // The scene switch looks for "gamescene" to install its bounds check, which moves and scales
  // this window. The overlay and the interface are its siblings under the root, not its children.
  auto picture = tessel::Window(
      {.name = "gamescene",
       .x = 0,
       .y = 0,
       .w = kMax,
       .h = kMax,
       .children = {scene.Create(), std::move(inner), ui::InGameProxyLayer("proxy_interface")}});
  InsertIntoStage(tessel::Window(
      {.name = tessel::gSceneName,
       .children = {std::move(picture), std::move(overlay),
                    ui::InGameInterface(scene.usefulitem, scene.character, tessel::gSceneName)}}));

  // The handlers hold the scene by reference, so it must outlive them. The switch retires a scene
  // that is left and frees it only after the frame, which lets a click handler change scenes.
  scene.OnSceneMouseClick = [&scene] {
    // A copy of the name, so it stays the same while the handlers run.
    const std::string item = tessel::gGameWindow.OnClick;
    return ProcessMouseClick(
        item, [&scene](std::string_view clicked) { return scene.OnMouseClick(clicked); },
        [&scene](std::string_view used, std::optional<std::string_view> target) {
          return scene.OnUse(used, target);
        });
  };
  scene.OnSceneMouseUp = [&scene] {
    const std::string item = tessel::gGameWindow.OnMouseUp;
    ProcessMouseUp(item, [&scene](std::string_view released) { scene.OnMouseUp(released); });
    // The result is false whatever the scene's OnMouseUp did.
    return false;
  };
  scene.OnSceneMouseEnter = [&scene] {
    const std::string item = tessel::gGameWindow.OnMouseEnter;
    return ProcessMouseEnter(item,
                             [&scene](std::string_view entered) { return scene.OnMouseEnter(entered); });
  };
  scene.OnSceneMouseLeave = [&scene] {
    const std::string item = tessel::gGameWindow.OnMouseLeave;
    return ProcessMouseLeave(item, [&scene](std::string_view left) { return scene.OnMouseLeave(left); });
  };
}

void CutScene(Scene& scene, bool whiteFade, std::unique_ptr<engine::DisplayObject> extra) {
  // Named "camera" rather than "gamescene", so the switch installs no bounds check for a cut
  // scene.
  auto camera = tessel::Window({.name = "camera", .children = {scene.Create(), std::move(extra)}});
  // The item's name matters beyond this function: PlaySceneMusic takes its presence as the sign to
  // play the track once.
  auto fade = tessel::Bitmap({.name = "cutscene_fade",
                              .image = "interface/ingame/white",
                              .w = 1024,
                              .h = 768,
                              .color = whiteFade ? ui::WhiteColor : ui::BlackColor});
  InsertIntoStage(
      tessel::Window({.name = tessel::gSceneName,
                      .children = {std::move(camera), std::move(fade), CutsceneInterface(scene)}}));

  scene.OnSceneMouseClick = [] {
    const std::string item = tessel::gGameWindow.OnClick;
    return ProcessMouseClick(
        item,
        [](std::string_view clicked) {
          // Only "skip_area" moves the cut scene on; for other names this handler reports the
          // click as unused.
          if (clicked != "skip_area") return false;
          gCutscene.Next();
          return true;
        },
        nullptr);
  };
  // The switch hands over all four handlers, so those without a task here are still set and report
  // nothing used.
  scene.OnSceneMouseUp = [] { return false; };
  scene.OnSceneMouseEnter = [] { return false; };
  scene.OnSceneMouseLeave = [] { return false; };
}

}  // namespace stage
