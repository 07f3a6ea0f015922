// The opening: Vera drives through the night rain, the clipping of the farewell show on the seat beside
// her; she reads the ringmaster's letter again and Comet's paw print shows on it; the car stops at the
// dark gate; the circus stands in the storm. Five shots, the wipers sweeping in every one of them.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "interface/game_common.h"
#include "interface/scene_animaction.h"
#include "scenes/common/cutscene_film.h"
#include "stage/cutscene.h"
#include "stage/scene_complete.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::heavy_rain {
namespace {

using stage::CutsceneCaption;
using stage::CutsceneShot;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "heavy_rain";
constexpr const char* kLetterText = "letter_text";
// The words printed on the clipping, drawn in each language: an item of their own over the page.
constexpr const char* kHeadline = "newspaper_headline";

// The groups in play order, which is also their stacking order.
enum Group { kInsideCar, kNewspaper, kLetter, kOutsideCar, kCircusAb, kGroups };
constexpr std::array<const char*, kGroups> kGroupNames = {"inside_car", "newspaper", "letter", "outside_car",
                                                          "circus_ab"};

// The seconds of each shot, by group.
struct ShotTimes {
  double inside_car, newspaper, letter, outside_car, circus_ab;
};
constexpr ShotTimes kTime = {
    .inside_car = 11, .newspaper = 8, .letter = 49, .outside_car = 12, .circus_ab = 10};

// The ringmaster's letter, written on the paper of the letter shot at the paper's slant.
std::unique_ptr<engine::DisplayObject> LetterText() {
  return tessel::Text({.name = kLetterText,
                       .label = "heavy_rain_letter",
                       .font = {.face = ui::scriptFont, .size = 15, .color = tessel::Color(22, 26, 92, 255)},
                       .x = 402,
                       .y = 390,
                       .w = 394,
                       .h = 512,
                       .flags = tessel::kHAlignLeft + tessel::kVAlignTop,
                       .rotation = -14.5f});
}

class HeavyRain final : public stage::Scene {
 public:
  HeavyRain() : Scene({.name = kName, .abandoned = true, .transition = true}) {
    stage::CutScene(*this, false, LetterText());
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    return common::CreateShotGroups(kGroupNames, items_);
  }

  void InitScene() override {
    tessel::HideItem(kLetterText);
    // Each wiper turns about its spindle at the foot of the windscreen.
    tessel::SetReference("screen_wiper", -80, 180);
    tessel::SetReference("screen_wiper_2", 190, 220);
    // The printed words grow about the page's middle, as the page does, and so stay on it.
    const engine::Bounds page = tessel::GetBounds("newspaper_background");
    const engine::Bounds words = tessel::GetBounds(kHeadline);
    tessel::SetReference(kHeadline, (page.xMin + page.xMax - words.xMin - words.xMax) / 2,
                         (page.yMin + page.yMax - words.yMin - words.yMax) / 2);

    common::StartFilm(*this, kName, Shots(),
                      {{kTime.inside_car, "heavy_rain_1"},
                       {kTime.newspaper, "heavy_rain_2"},
                       {kTime.letter, "heavy_rain_5"},
                       {kTime.outside_car, "heavy_rain_3"},
                       {kTime.circus_ab, "heavy_rain_4"}});
    rain_channel_ = tessel::PlayStream("ambients/rain", true);
  }

  void ProcessScene() override {
    ui::gSceneAnimaction::WavingAdd("screen_wiper", 2.7, -45, -45);
    ui::gSceneAnimaction::WavingAdd("screen_wiper_2", 2.7, 45, 45);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

 private:
  std::vector<CutsceneShot> Shots() {
    return {{.time = kTime.inside_car, .items = items_[kInsideCar], .init = [this] { InsideCar(); }},
            {.time = kTime.newspaper, .items = items_[kNewspaper], .init = [this] { Newspaper(); }},
            {.time = kTime.letter, .items = items_[kLetter], .init = [this] { Letter(); }},
            {.time = kTime.outside_car, .items = items_[kOutsideCar], .init = [this] { OutsideCar(); }},
            {.time = kTime.circus_ab, .items = items_[kCircusAb], .init = [] { CircusAb(); }}};
  }

  void InsideCar() {
    tessel::HideItem(kLetterText);
    for (std::size_t i = 0; i < rain_.size(); ++i)
      rain_[i] = tessel::gSDK::StrikeGFX("rain", {.window = "speed_tree_left", .x = kRainX[i], .y = 200});
    tessel::PlaySound("sfx/heavy_rain/car_move");
    tessel::PlaySound("sfx/heavy_rain/car_slow");
    tessel::PlaySound("sfx/heavy_rain/car_wipers");
    tessel::PlaySound("ambients/thunder_far_1");
    gEffects::FadeInOut("lightning", 1, 1, 0, 3);
    gEffects::Zoom("circus", kTime.inside_car, 0.88f, 0.88f, -0.25f, -0.1f);
  }

  void Newspaper() {
    for (const std::string& emitter : rain_) tessel::gSDK::EnableGFX(emitter, false);
    tessel::PlaySound("sfx/heavy_rain/car_slow");
    gEffects::Zoom("newspaper_background", kTime.newspaper, 0.8f, 0.8f);
    gEffects::Zoom(kHeadline, kTime.newspaper, 0.8f, 0.8f);
  }

  void Letter() {
    // Without a free channel or its file the loop never started, and there is nothing to fade.
    if (rain_channel_ > 0) tessel::StopSound(rain_channel_, 2);
    tessel::ShowItem(kLetterText);
    tessel::SetInFront(kLetterText, "letter_background");
    gEffects::Fade(kLetterText, 5, 0, 1, 1);
    gEffects::Fade("letter_tiger", 2, 0, 1, 5);
  }

  static void OutsideCar() {
    tessel::HideItem(kLetterText);
    tessel::PlaySound("ambients/thunder_far_2");
    tessel::PlaySound("sfx/heavy_rain/car_stop");
    gEffects::Scale("outside_car_background", kTime.outside_car, 1.2f, 1.2f, -100, 30);
  }

  static void CircusAb() {
    tessel::HideItem(kLetterText);
    tessel::PlaySound("ambients/thunder_far_2");
    gEffects::Zoom("circus_ab_background", kTime.circus_ab, 0.8f, 0.8f);
  }

  static constexpr std::array<float, 2> kRainX = {256, 768};

  std::array<std::vector<std::string>, kGroups> items_;
  int rain_channel_ = -1;
  std::array<std::string, 2> rain_;  // the emitters, "" until struck
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<HeavyRain>();
}

}  // namespace scenes::heavy_rain
