// The crystal ball's vision: the souvenir wagon dark in the thunder; the big top's entrance, a laughing
// clown whose smiling mouth is the door, open in the sun to a laughing crowd; the same door shut in the
// light, then in the ruin of the night. Four shots, each a slow zoom.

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
#include "tessel/audio/audio_system.h"
#include "tessel/motion/effects.h"

namespace scenes::mouth_entrance {
namespace {

using stage::CutsceneShot;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "mouth_entrance";

// The groups in creation order, which is their stacking order; they play in another order.
enum Group { kSouvenirWagonAb, kDarkEntrance, kLightEntrance, kLightEntranceOpen, kGroups };
constexpr std::array<const char*, kGroups> kGroupNames = {"souvenir_wagon_ab", "dark_entrance",
                                                          "light_entrance", "light_entrance_open"};

constexpr double kShotTime = 8;  // every shot, and every zoom in it
constexpr float kZoom = 0.9f;

class MouthEntrance final : public stage::Scene {
 public:
  MouthEntrance() : Scene({.name = kName, .abandoned = true, .transition = false}) {
    stage::CutScene(*this, true);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    return common::CreateShotGroups(kGroupNames, items_);
  }

  void InitScene() override {
    common::StartFilm(*this, kName, Shots(),
                      {{kShotTime, "mouth_entrance_1"},
                       {kShotTime, "mouth_entrance_2"},
                       {kShotTime, "mouth_entrance_3"},
                       {kShotTime, "mouth_entrance_4"}});
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  std::vector<CutsceneShot> Shots() {
    return {{.time = kShotTime, .items = items_[kSouvenirWagonAb], .init = SouvenirWagonAb},
            {.time = kShotTime, .items = items_[kLightEntranceOpen], .init = LightEntranceOpen},
            {.time = kShotTime, .items = items_[kLightEntrance], .init = LightEntrance},
            {.time = kShotTime, .items = items_[kDarkEntrance], .init = DarkEntrance}};
  }

  static void SouvenirWagonAb() {
    gEffects::Zoom("souvenir_wagon_ab", kShotTime, kZoom, kZoom);
    tessel::PlaySound("ambients/thunder_far_2");
  }

  static void LightEntranceOpen() {
    gEffects::Zoom("light_entrance_open", kShotTime, kZoom, kZoom);
    tessel::PlaySound(std::string("sfx/") + kName + "/crowd_laugh");
  }

  // From 1.1 back to its layout scale: the door, shut again, draws away.
  static void LightEntrance() { gEffects::ZoomFrom("light_entrance", kShotTime, kZoom, kZoom); }

  static void DarkEntrance() {
    gEffects::Zoom("dark_entrance", kShotTime, kZoom, kZoom);
    tessel::PlaySound("ambients/thunder_far_1");
  }

  std::array<std::vector<std::string>, kGroups> items_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<MouthEntrance>();
}

}  // namespace scenes::mouth_entrance
