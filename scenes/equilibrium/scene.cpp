// The finale. The machine has stopped at Ambrose's marks for now, and the circus wakes in the present:
// the studio, the coatroom, the hall and the kitchen fill with their people over their empty rooms in the
// morning light; then the whole circus turns from night to day under the first night's banner, with
// fireworks and balloons; then the end title. Its end counts the story as finished and saves it before
// the credits.

#include "stage/scene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/game_common.h"
#include "scenes/common/cutscene_film.h"
#include "stage/cutscene.h"
#include "stage/scene_complete.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "state/game_saveload.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::equilibrium {
namespace {

using stage::CutsceneShot;
namespace gEffects = tessel::gEffects;

constexpr const char* kName = "equilibrium";

// The groups in stacking order; the end title lies above them all.
enum Group { kCoatroom, kHall, kKitchen, kIllusionist, kCircus, kTheEnd, kGroups };
constexpr std::array<const char*, kGroups> kGroupNames = {"coatroom",    "hall",   "kitchen",
                                                          "illusionist", "circus", "the_end"};

constexpr double kPlaceTime = 15;   // each of the four places
constexpr double kCircusTime = 45;  // the circus from night to morning
constexpr double kEndTime = 14;     // the end title

constexpr const char* kTitle = "the_end_text";
constexpr const char* kTitleShadow = "the_end_text_shadow";
// The circus group's picture that comes up last, once the day has broken: the first night's banner.
constexpr const char* kBanner = "first_night_banner";

// A place's people come in over its empty room, fully there 2.5 s before the shot ends.
std::function<void()> Inhabit(std::string item) {
  return [item = std::move(item)] { gEffects::FadeIn(item, kPlaceTime - 2.5, 1, 0); };
}

// Every step counts from the shot's start and stays armed if the player moves on early.
void CircusSequence() {
  gEffects::FadeIn("light_circus", 7.5, 1, 0);
  gEffects::FadeIn("light_trees", 7.5, 1, 0);
  gEffects::FadeInOut("sun_rays", 2 * 18.5);
  tessel::SetAlpha(kBanner, 0);
  tessel::DelayedExec(13, [] {
    gEffects::FadeOut("dark_circus", 3);
    gEffects::FadeOut("dark_trees", 3);
  });
  tessel::DelayedExec(17, [] { gEffects::FadeIn(kBanner, 2, 1, 0); });
  tessel::DelayedExec(18, [] {
    tessel::gSDK::StrikeGFX("fireworks", {.window = "light_circus", .x = 768, .y = 128});
    tessel::gSDK::StrikeGFX("fireworks", {.window = "light_circus", .x = 256, .y = 128});
    tessel::gSDK::StrikeGFX("balloons", {.window = "light_circus", .x = 156, .y = 580});
    tessel::gSDK::StrikeGFX("balloons", {.window = "light_circus", .x = 810, .y = 600});
    tessel::PlaySound("sfx/equilibrium/fireworks");
  });
}

void ShowTitle() {
  tessel::ShowItem(kTitleShadow);
  tessel::ShowItem(kTitle);
}

std::unique_ptr<engine::DisplayObject> TitleText(const char* name, float x, float y, engine::Color color) {
  return tessel::Text({.name = name,
                       .label = "the_end_text",
                       .font = {.face = ui::messageFont, .size = 64, .color = color},
                       .x = x,
                       .y = y,
                       .w = 256,
                       .h = 128});
}

// The end title, above every shot: a white line over its black shadow.
std::unique_ptr<engine::DisplayObject> EndTitle() {
  return tessel::Window({.name = "the_end",
                         .children = {TitleText(kTitleShadow, 515, 388, ui::BlackColor),
                                      TitleText(kTitle, 512, 384, ui::WhiteColor)}});
}

class Equilibrium final : public stage::Scene {
 public:
  Equilibrium() : Scene({.name = kName, .abandoned = false, .transition = false}) {
    stage::CutScene(*this, true, EndTitle());
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    return common::CreateShotGroups(kGroupNames, items_);
  }

  void InitScene() override {
    tessel::HideItem(kTitleShadow);
    tessel::HideItem(kTitle);
    common::StartFilm(
        *this, kName,
        {{.time = kPlaceTime, .items = items_[kIllusionist], .init = Inhabit("illusionist_inhabited")},
         {.time = kPlaceTime, .items = items_[kCoatroom], .init = Inhabit("coatroom_inhabited")},
         {.time = kPlaceTime, .items = items_[kHall], .init = Inhabit("hall_inhabited")},
         {.time = kPlaceTime, .items = items_[kKitchen], .init = Inhabit("kitchen_inhabited")},
         {.time = kCircusTime, .items = items_[kCircus], .init = CircusSequence},
         {.time = kEndTime, .items = items_[kTheEnd], .init = ShowTitle}},
        {{kPlaceTime, "equilibrium_1"},
         {kPlaceTime, "equilibrium_1"},
         {kPlaceTime, "equilibrium_1"},
         {kPlaceTime, "equilibrium_1"},
         {kCircusTime, "equilibrium_2"},
         {kEndTime, "equilibrium_3"}});
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  // The story is finished: the menu will know it, even if the player leaves during the credits.
  void OnSceneDone() override {
    state::gGameState.Set("GamePass", true);
    state::SaveGame();
    stage::SceneComplete(kName);
  }

 private:
  std::array<std::vector<std::string>, kGroups> items_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Equilibrium>();
}

}  // namespace scenes::equilibrium
