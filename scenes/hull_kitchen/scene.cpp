// Tonight, beneath the ruined stands: the old way that the tiny map showed, under the rows where the sun
// once came through, to a trapdoor and the stairs down into the dark towards the kitchens. Two shots, in
// each of which the near timbers grow faster than the place behind them.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scenes/common/cutscene_film.h"
#include "stage/cutscene.h"
#include "stage/scene_complete.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "tessel/motion/effects.h"

namespace scenes::hull_kitchen {
namespace {

using stage::CutsceneShot;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "hull_kitchen";

enum Group { kUnderSeats, kStairsDown, kGroups };
constexpr std::array<const char*, kGroups> kGroupNames = {"under_seats", "stairs_down"};

constexpr double kShotTime = 15;  // each shot, and each zoom in it

// A layer grows linearly over the whole shot to its scale, drifting by (dx, dy) px.
void ZoomTo(const char* item, float scale, float dx, float dy) {
  gEffects::Zoom(item, kShotTime, 2 - scale, 2 - scale, dx, dy);
}

void UnderSeats() {
  ZoomTo("us_foreground", 1.5f, 0.05f, 0);
  ZoomTo("us_background", 1.36f, 0.12f, 0);
}

void StairsDown() {
  ZoomTo("sd_foreground", 1.4f, 0, 0);
  ZoomTo("sd_background", 1.2f, 0.2f, 0.2f);
}

class HullKitchen final : public stage::Scene {
 public:
  HullKitchen() : Scene({.name = kName, .abandoned = true, .transition = true}) {
    stage::CutScene(*this, false);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    return common::CreateShotGroups(kGroupNames, items_);
  }

  void InitScene() override {
    common::StartFilm(*this, kName,
                      {{.time = kShotTime, .items = items_[kUnderSeats], .init = UnderSeats},
                       {.time = kShotTime, .items = items_[kStairsDown], .init = StairsDown}},
                      {{kShotTime, "hull_kitchen_1"}, {kShotTime, "hull_kitchen_2"}});
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  std::array<std::vector<std::string>, kGroups> items_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<HullKitchen>();
}

}  // namespace scenes::hull_kitchen
