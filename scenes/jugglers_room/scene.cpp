// The Lumen twins' practice room on the last day, with the lamp's bulb gone. Vera finds their charger by
// its blinking light, charges the eight glow balls one by one (each lifts the dark a little), screws a new
// bulb into the lamp and switches it on.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/scene_animaction.h"
#include "modes/game_quest.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::jugglers_room {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::gQuest;

constexpr std::string_view kName = "jugglers_room";
constexpr std::string_view kCharger = "charger";
constexpr std::string_view kChargerBlink = "charger_blink";
constexpr std::string_view kLightBulb = "light_bulb";
constexpr std::string_view kBulbBroken = "bulb_broken";
constexpr std::string_view kBulb = "bulb";
constexpr std::string_view kSwitch = "switch";
constexpr std::string_view kDarkness = "darkness";
constexpr std::string_view kLight = "light";
// The charger goes back among the juggling cigar boxes, in front of this one.
constexpr std::string_view kChargerHome = "cigar_4";

constexpr int kBallCount = 8;
// The charger's blink and the uncharged glows pulse between these alphas.
constexpr double kPulseMin = 0;
constexpr double kPulseMax = 0.5;
constexpr double kBlinkSpeed = 3.5;  // rad/s
constexpr double kGlowSpeedMin = 2;  // rad/s, each glow its own in [2, 3)
constexpr double kGlowSpeedSpan = 1;
constexpr double kFade = 0.5;
constexpr double kChargeFade = 1;

constexpr stage::SoundFolder Sfx{kName};

std::string GlowOf(std::string_view ball) {
  return std::string(ball) + "_glow";
}

// With c of the eight balls charged the dark stands at 1 - (0.2 + 0.4 c / 8): 0.8 with none, 0.4 with all.
float DarknessFor(int charged) {
  return static_cast<float>(1 - (0.2 + 0.4 * charged / kBallCount));
}

// A glow's pulse and when its ball was charged (0 while it is not).
struct GlowInfo {
  double time = 0;   // angular speed of the pulse, rad/s
  double start = 0;  // the frame clock's time of the charge
};

class JugglersRoom final : public stage::Scene {
 public:
  JugglersRoom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    gQuest.Init();
    gQuest.AddItems(pickable);
    gQuest.SetupItem(kLightBulb, {.event = false});
    gQuest.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(Tasks());
    stage::gSceneTasker.Setup();

    tessel::HideItem(kBulb);
    tessel::SetAlpha(kLight, 0);
    // The dark, the lamp's light and the glows lie over the room; a touch is meant for what shows through.
    for (std::string_view veil : {kDarkness, kLight}) tessel::SetTouchThrough(veil, true);
    for (std::size_t n = 0; n < glow_balls.size(); ++n) {
      glows[n] = false;
      glows_info[n] = {.time = kGlowSpeedMin + kGlowSpeedSpan * tessel::RandomReal(), .start = 0};
      tessel::SetTouchThrough(GlowOf(glow_balls[n]), true);
    }
    UpdateDarkness();
    stage::PlaySceneMusic(std::string(kName));
  }

  void ProcessScene() override {
    using ui::gSceneAnimaction::WavingTransparency;
    if (!got_charger) WavingTransparency(kChargerBlink, kBlinkSpeed, kPulseMin, kPulseMax, 0);
    for (std::size_t n = 0; n < glow_balls.size(); ++n) {
      if (!glows[n]) WavingTransparency(GlowOf(glow_balls[n]), glows_info[n].time, kPulseMin, kPulseMax, 0);
    }
    stage::gSceneTasker.Process();
  }

  bool OnMouseClick(std::string_view item) override {
    if (item == kChargerBlink && !got_charger) {
      got_charger = true;
      tessel::gEffects::Fade(kChargerBlink, kFade, {}, 0.f, 0, [] { tessel::HideItem(kChargerBlink); });
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view held, std::optional<std::string_view> target) override {
    if (!target) return false;
    if (held == kCharger) {
      const std::optional<std::size_t> ball = BallIndex(*target);
      if (!ball) return false;
      Charge(*ball);
      return true;
    }
    if (held == kLightBulb && target == kBulbBroken) {
      gQuest.TakeAwayItem(kLightBulb);
      tessel::HideItem(kBulbBroken);
      tessel::ShowItem(kBulb, kFade);
      tessel::PlaySound(Sfx("light_bulb"));
      return true;
    }
    return false;
  }

  void OnSceneDone() override { stage::SceneComplete(std::string(kName)); }

 private:
  stage::TaskList Tasks() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::StoryIntro(list, std::string(kName));
    tasks::Add(list, {.name = "charge_balls",
                      .onStart = [this] { ui::gHint.Set([this] { ChargeHint(); }); },
                      .isDone = [this] { return Charged() == kBallCount; },
                      .onEnd =
                          [] {
                            gQuest.TakeAwayItem(kCharger);
                            gQuest.ReturnItem(kCharger, kChargerHome);
                          },
                      .onClick = [this](std::string_view item) { return BallPrompt(item); }});
    tasks::Add(list, {.name = "screw_in_bulb",
                      .onStart =
                          [this] {
                            ui::gHint.Set([this] { LampHint(); });
                            gQuest.SetupItem(kLightBulb, {.event = true});
                          },
                      .isDone = [] { return gQuest.IsItemUtilized(kLightBulb); }});
    tasks::Add(list, {.name = "turn_light",
                      .isDone = [this] { return switch_; },
                      .onEnd =
                          [] {
                            tessel::gEffects::CancelTransition(kDarkness);
                            tessel::gEffects::Fade(kDarkness, kFade, {}, 0.f);
                            tessel::gEffects::Fade(kLight, kFade, {}, 1.f);
                          },
                      .onClick = [this](std::string_view item) { return TurnLight(item); }});
    tasks::Story(list, std::string(kName) + "_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  std::optional<std::size_t> BallIndex(std::string_view item) const {
    for (std::size_t n = 0; n < glow_balls.size(); ++n)
      if (glow_balls[n] == item) return n;
    return std::nullopt;
  }

  int Charged() const {
    int count = 0;
    for (bool charged : glows) count += charged ? 1 : 0;
    return count;
  }

  // A ball already charged takes nothing more.
  void Charge(std::size_t ball) {
    if (glows[ball]) return;
    glows[ball] = true;
    glows_info[ball].start = tessel::gTimer;
    tessel::gEffects::Fade(GlowOf(glow_balls[ball]), kChargeFade, {}, 1.f);
    UpdateDarkness();
    tessel::PlaySound(Sfx("charge"));
  }

  // At the start the dark is set at once; each charge lowers it from wherever a running fade has got to.
  void UpdateDarkness() {
    const int charged = Charged();
    if (charged == 0) {
      tessel::SetAlpha(kDarkness, DarknessFor(0));
      return;
    }
    tessel::gEffects::CancelTransition(kDarkness);
    tessel::gEffects::Fade(kDarkness, kFade, {}, DarknessFor(charged));
  }

  // A ball clicked with nothing in hand says what it needs; the click goes on.
  bool BallPrompt(std::string_view item) const {
    if (BallIndex(item) && ui::gInventory.itemUsable().empty())
      ui::gPrompting.Show(gQuest.IsItemPicked(kCharger) ? "use_charger" : "find_charger");
    return false;
  }

  bool TurnLight(std::string_view item) {
    if (item != kSwitch) return false;
    if (!switch_) tessel::PlaySound(Sfx("switch"));
    switch_ = true;
    return true;
  }

  void ChargeHint() const {
    if (!gQuest.IsItemPicked(kCharger)) {
      ui::HintItemEffect(kCharger);
      return;
    }
    std::vector<std::size_t> dark;
    for (std::size_t n = 0; n < glow_balls.size(); ++n)
      if (!glows[n]) dark.push_back(n);
    if (dark.empty()) return;
    const auto pick = static_cast<std::size_t>(tessel::RandomInteger(static_cast<int>(dark.size())) - 1);
    ui::HintItemEffect(GlowOf(glow_balls[dark[pick]]));
  }

  void LampHint() const {
    if (!gQuest.IsItemPicked(kLightBulb))
      ui::HintItemEffect(kLightBulb);
    else if (!gQuest.IsItemUtilized(kLightBulb))
      ui::HintItemEffect(kBulbBroken);
    else
      ui::HintItemEffect(kSwitch);
  }

  const std::array<std::string, kBallCount> glow_balls{"glow_ball_1", "glow_ball_2", "glow_ball_3",
                                                       "glow_ball_4", "glow_ball_5", "glow_ball_6",
                                                       "glow_ball_7", "glow_ball_8"};
  std::array<bool, kBallCount> glows{};
  std::array<GlowInfo, kBallCount> glows_info{};
  const std::vector<std::string> pickable{std::string(kCharger), std::string(kLightBulb)};
  bool switch_ = false;
  bool got_charger = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<JugglersRoom>();
}

}  // namespace scenes::jugglers_room
