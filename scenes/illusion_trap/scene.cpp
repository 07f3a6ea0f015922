// Tonight, under the centre cage: down through the trapdoor of Ambrose's vanishing act into the tunnel
// that runs beneath the cages to his studio. One long shot, in which the near arches of the tunnel grow
// faster than the lit doorway at its end.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "scenes/common/cutscene_film.h"
#include "stage/cutscene.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "tessel/base/globals.h"
#include "tessel/motion/effects.h"

namespace scenes::illusion_trap {
namespace {

namespace gEffects = tessel::gEffects;

constexpr const char* kName = "illusion_trap";
constexpr double kShotTime = 20;  // the shot, and each zoom in it

// A layer grows linearly over the whole shot to its scale, drifting by (dx, dy) px.
void ZoomTo(const char* item, float scale, float dx, float dy) {
  gEffects::Zoom(item, kShotTime, 2 - scale, 2 - scale, dx, dy);
}

void IntoTheTunnel() {
  ZoomTo("background", 1.3f, 0.15f, 0.05f);
  ZoomTo("foreground", 1.5f, 0.15f, 0.05f);
}

class IllusionTrap final : public stage::Scene {
 public:
  IllusionTrap() : Scene({.name = kName, .abandoned = true, .transition = false}) {
    stage::CutScene(*this, false);
  }

  // The tunnel's two layers belong to no shot: they stay in view from the first frame to the last.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "main.xml");
    return stage::EndSceneItems();
  }

  void InitScene() override {
    common::StartFilm(*this, kName, {{.time = kShotTime, .items = {}, .init = IntoTheTunnel}},
                      {{kShotTime, "illusion_trap_1"}});
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<IllusionTrap>();
}

}  // namespace scenes::illusion_trap
