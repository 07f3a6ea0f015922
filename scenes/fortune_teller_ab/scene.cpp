// Madame Orsina's booth now, visited twice. The first time the player sets the six gilt letters that the
// hall gave back onto their places on her sign, O R S I N A; the crystal ball wakes and shows the hall on
// its last day, and touching it leads there. The second time, after the hall, the ball's glow dies away
// and the tent flap leads back into the hall, which then opens its wings.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "modes/game_passage.h"
#include "scenes/common/creaks.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::fortune_teller_ab {
namespace {

using stage::TaskRecord;
namespace tasks = stage::gTaskCreator;

constexpr int kLetterCount = 6;
constexpr std::string_view kBall = "hall_in_ball";
constexpr std::string_view kPassage = "passage_hall_ab";
// What lights with the ball; the letters' own glows stay as they were laid.
const std::vector<std::string> kBallGlows = {"hall_in_ball", "inscription_gold", "hall_in_ball_glow",
                                             "curtains_glow"};

std::string Letter(int n) {
  return "letter_" + std::to_string(n);
}

class FortuneTellerAb final : public stage::Scene {
 public:
  FortuneTellerAb() : Scene({.name = "fortune_teller_ab", .abandoned = true, .transition = true}) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    Init();
    modes::gPassage.Init();
    modes::gPassage.Add(
        kPassage,
        {.callback = [] { state::gGameState.Set("FortuneTellerAbandonedPass", true); }, .scene = "hall_ab"});
    modes::gPassage.Setup();
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(second_visit_ ? SecondVisit() : FirstVisit());
    stage::gSceneTasker.Setup();
    tessel::gSDK::StrikeGFX("dust_fortune_teller", {.window = "proxy_interface", .x = 460, .y = 460});
    tessel::gSDK::StrikeGFX("fog_climbing", {.window = "proxy_interface", .x = 512, .y = 780});
  }

  void ProcessScene() override {
    creaks_.Update(tessel::gDeltaTime);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete("fortune_teller_ab"); }

  // The ball comes before the task: once the letters are laid it answers in every unlocked moment.
  bool OnMouseClick(std::string_view item) override {
    if (!ball_locked_ && item == kBall) {
      OnSceneDone();
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnMouseEnter(std::string_view item) override {
    if (!ball_locked_ && item == kBall) ui::gCursor.Set(ui::gCursor.type.ZOOM);
    return false;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!ball_locked_ && item == kBall) ui::gCursor.SetDefault();
    return false;
  }

  // A letter on its own place stays there and glows; on anything else it is refused and stays in hand.
  bool OnUse(std::string_view held, std::optional<std::string_view> target) override {
    if (!target) return false;
    if (*target == std::string(held) + "_place") {
      tessel::ShowItem(std::string(held) + "_glow");
      ui::gInventory.RemoveItem(held);
      ui::gInventory.DropItem();
      tessel::PlaySound("sfx/puzzle/jigsawpiece_place");
      ++letterPlaced_;
      return true;
    }
    // A refused click falls through to every item beneath it, each a use of its own: one sound a click.
    if (refusedAt_ != tessel::gTimerMsc) tessel::PlaySound("sfx/puzzle/jigsawpiece_reset");
    refusedAt_ = tessel::gTimerMsc;
    return false;
  }

 private:
  void Init() {
    ball_locked_ = true;
    if (second_visit_) {
      BallGlow();
      ball_glow_ = true;
    } else {
      for (const std::string& item : kBallGlows) tessel::SetAlpha(item, 0);
      for (int n = 1; n <= kLetterCount; ++n) tessel::HideItem(Letter(n) + "_glow");
    }
    tessel::gEffects::FadeInOutEx("light", 5, 0.8f, 0.3f);
    stage::PlaySceneMusic("fortune_teller_ab");
    tessel::PlayStream("ambients/abandoned_wind", true);
  }

  std::vector<TaskRecord> FirstVisit() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Add(list, NameFortuneTeller());
    tasks::Story(list, "fortune_teller_ab_intro");
    tasks::Add(list, {.name = "look_fortune_teller",
                      .onStart =
                          [this] {
                            ui::gHint.Show(true);
                            ui::gHint.Set([this] { Hint(); });
                          },
                      .onClick =
                          [](std::string_view) {
                            ui::gCursor.SetDefault();
                            return false;
                          }});
    return list;
  }

  // The letters onto the sign, in any order; the hint button skips it.
  TaskRecord NameFortuneTeller() {
    return {.name = "name_fortune_teller",
            .onStart =
                [this] {
                  ui::EnableItemList(true);
                  ui::gHint.Show(true);
                  ui::gHint.Set([this] { Skip(); }, true, {}, [this] { return !ball_locked_; });
                },
            .isDone = [this] { return letterPlaced_ == kLetterCount; },
            .onEnd =
                [this] {
                  ui::gHint.Done();
                  ball_locked_ = false;
                  stage::EnableEventListen(kBall, true);
                  tessel::PlaySound("sfx/mysterious");
                  BallGlow();
                },
            .onClick = [this](std::string_view item) { return CountMisclick(item); }};
  }

  // In regular mode every third click on the bare booth reminds the player what to do.
  bool CountMisclick(std::string_view item) {
    if (state::gGameState.IsExpert() || item != "background") return false;
    if (++misclicks_ == 3) {
      ui::gPrompting.Show("place_letters");
      misclicks_ = 0;
    }
    return true;
  }

  std::vector<TaskRecord> SecondVisit() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "fortune_teller_ab_outro");
    tasks::Add(list, {.name = "callback",
                      .onStart =
                          [this] {
                            ui::gHint.Show(false);
                            tessel::DelayedExec(1, [this] { BallGlowOff(); });
                          },
                      .isDone = [this] { return !ball_glow_; }});
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  void BallGlow() {
    using tessel::gEffects::FadeInOutEx;
    FadeInOutEx("hall_in_ball", 2, 1, 0.6f);
    FadeInOutEx("hall_in_ball_glow", 2, 0.7f, 0.4f);
    FadeInOutEx("curtains_glow", 2, 1, 0.4f);
    tessel::gEffects::FadeIn("inscription_gold", 1);
    ball_gfx_ =
        tessel::gSDK::StrikeGFX("magic_particles", {.window = std::string(kBall), .x = 500, .y = 522});
    ball_sfx_ = tessel::PlaySound("sfx/fortune_teller/magic_sphere", true);
  }

  void BallGlowOff() {
    for (const std::string& item : kBallGlows) {
      tessel::gEffects::CancelTransition(item);
      tessel::gEffects::FadeOut(item, 2);
    }
    tessel::PlaySound("sfx/mysterious");
    tessel::DelayedExec(1.5, [this] { ball_glow_ = false; });
    if (ball_sfx_ >= 0) tessel::StopSound(ball_sfx_, 2);
    tessel::gSDK::EnableGFX(ball_gfx_, false);
  }

  void Hint() { ui::HintItemEffect(kBall); }

  // Lays every letter still missing and takes the rest out of the inventory, and out of the hand: a letter
  // held while the skip is pressed must not stay on the pointer with nowhere to go.
  void Skip() {
    if (!ball_locked_) return;
    for (int n = 1; n <= kLetterCount; ++n) {
      tessel::ShowItem(Letter(n) + "_glow");
      ui::gInventory.RemoveItem(Letter(n));
    }
    if (ui::gInventory.itemUsable().starts_with("letter_")) ui::gInventory.DropItem();
    letterPlaced_ = kLetterCount;
  }

  const bool second_visit_ = state::gGameState.Get<bool>("HallPass");
  int letterPlaced_ = 0;
  bool ball_locked_ = true;
  bool ball_glow_ = false;
  std::string ball_gfx_;
  int ball_sfx_ = -1;
  int misclicks_ = 0;
  double refusedAt_ = -1;  // the frame clock of the last refused use
  Creaks creaks_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<FortuneTellerAb>();
}

}  // namespace scenes::fortune_teller_ab
