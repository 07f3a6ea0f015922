// The memory of the farewell day: families on the lawn, clouds that turn into circus things and back,
// Comet peeking out of the grass, little Vera chasing her through the bushes, the circus in the sun.
// Five shots, each a slow zoom of layers that part as they grow.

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

namespace scenes::partly_cloudy {
namespace {

using stage::CutsceneShot;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "partly_cloudy";

// The groups in play order, which is also their stacking order.
enum Group { kJoy, kClouds, kTigerCub, kChase, kCircus, kGroups };
constexpr std::array<const char*, kGroups> kGroupNames = {"joy", "clouds", "tiger_cub", "chase", "circus"};

// The seconds of each shot, by group.
struct ShotTimes {
  double joy, clouds, tiger_cub, chase, circus;
};
constexpr ShotTimes kTime = {.joy = 12, .clouds = 9, .tiger_cub = 9, .chase = 8, .circus = 12};

// Each pair is one cloud in two shapes: the first fades out and back while the second, a quarter period
// later, fades in and out again.
struct CloudPair {
  const char* first;
  const char* second;
  double period;
};
constexpr std::array<CloudPair, 6> kCloudPairs = {{{"cloud_1", "cloud_8", 6.7},
                                                   {"cloud_2", "cloud_7", 8},
                                                   {"cloud_3", "cloud_12", 7.3},
                                                   {"cloud_4", "cloud_10", 7.5},
                                                   {"cloud_5", "cloud_9", 6.5},
                                                   {"cloud_6", "cloud_11", 7}}};

class PartlyCloudy final : public stage::Scene {
 public:
  PartlyCloudy() : Scene({.name = kName, .abandoned = false, .transition = false}) {
    stage::CutScene(*this, true);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    return common::CreateShotGroups(kGroupNames, items_);
  }

  void InitScene() override {
    common::StartFilm(*this, kName, Shots(),
                      {{kTime.joy, "partly_cloudy1"},
                       {kTime.clouds, "partly_cloudy2"},
                       {kTime.tiger_cub, "partly_cloudy3"},
                       {kTime.chase, "partly_cloudy4"},
                       {kTime.circus, "partly_cloudy5"}});
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  std::vector<CutsceneShot> Shots() {
    return {{.time = kTime.joy, .items = items_[kJoy], .init = Joy},
            {.time = kTime.clouds, .items = items_[kClouds], .init = Clouds},
            {.time = kTime.tiger_cub, .items = items_[kTigerCub], .init = TigerCub},
            {.time = kTime.chase, .items = items_[kChase], .init = Chase},
            {.time = kTime.circus, .items = items_[kCircus], .init = Circus}};
  }

  static void Joy() {
    gEffects::Zoom("joy_background", kTime.joy, 0.75f, 0.75f, 0.08f, 0.18f);
    gEffects::Zoom("joy_greenery", kTime.joy, 0.85f, 0.85f, 0, 0.05f);
  }

  static void Clouds() {
    for (const CloudPair& pair : kCloudPairs) {
      gEffects::FadeInOut(pair.first, pair.period, 0, 1, 0);
      gEffects::FadeInOut(pair.second, pair.period, 1, 0, pair.period / 2);
    }
  }

  static void TigerCub() {
    gEffects::Zoom("tiger_cub", kTime.tiger_cub, 0.9f, 0.9f);
    tessel::PlaySound(std::string("sfx/") + kName + "/tiger");
  }

  static void Chase() {
    gEffects::Zoom("chase_background", kTime.chase, 1.2f, 1.2f);
    gEffects::Zoom("chase_greenery_1", kTime.chase, 0.82f, 0.78f, 0, -0.05f);
    gEffects::Zoom("chase_greenery_2", kTime.chase, 0.75f, 0.75f);
    gEffects::Zoom("chase_tiger_cub", kTime.chase, 0.9f, 0.9f);
  }

  static void Circus() {
    gEffects::Zoom("circus_background", kTime.circus, 0.8f, 0.8f, 0.05f, 0);
    gEffects::Zoom("circus_greenery", kTime.circus, 0.8f, 0.8f, 0, 0.1f);
  }

  std::array<std::vector<std::string>, kGroups> items_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<PartlyCloudy>();
}

}  // namespace scenes::partly_cloudy
