// The cloakroom now, rained into through the ceiling. First visit: Vera opens the broken mirror, lays its
// thirteen shards back into the frame, and the mended glass shows the cloakroom on its last day; a touch
// of the reflection takes her there. Second visit, back from the lost and found: the way to the hall.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_common.h"
#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_jigsaw.h"
#include "modes/game_passage.h"
#include "scenes/coatroom_ab/mirror.h"
#include "scenes/common/jigsaw_pieces.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::coatroom_ab {
namespace {

using stage::TaskRecord;
using ui::gCursor;

constexpr std::string_view kName = "coatroom_ab";
constexpr std::string_view kReflection = "coatroom_mirror";
const std::vector<std::string> kLight = {"ray_1", "ray_2", "ray_3", std::string(kReflection), "mirror_glow"};

// The moonbeams and the dark of the coat store breathe: alpha = 0.4 + 0.6 (sin(1.2 t + phase) / 2 + 0.5).
struct Pulse {
  std::string_view item;
  double phase;
};
constexpr Pulse kPulses[] = {{"light_1", 0}, {"light_2", 0.5}, {"darkness", 3}};

// The roly-poly toy rocks about its base; its two moon shadows rock with it, less.
struct Rocking {
  std::string_view item;
  double amplitude;
};
constexpr Rocking kToy[] = {{"weeble", 6}, {"weeble_shadow_1", 0.75}, {"weeble_shadow_2", 0.75}};
constexpr double kPush = 0.1;
constexpr double kRestSeconds = 60;  // a full push dies away in this time

bool SecondVisit() {
  return state::gGameState.Get<bool>("LostFoundPass");
}

constexpr stage::SoundFolder Sfx{kName};

class CoatroomAb final : public stage::Scene {
 public:
  CoatroomAb() : Scene({.name = std::string(kName), .abandoned = true, .transition = SecondVisit()}) {
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    if (!second_visit_) stage::AddSceneGroup(tessel::gScriptPath, "mirror", mirror, {.shiftY = -48});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    tessel::SetReference("weeble", 0, 50);

    modes::gPassage.Init();
    modes::gPassage.Add("passage_hall_ab", {.scene = "hall_ab"});
    modes::gPassage.Setup();

    ui::gPhotos.Setup(kName);

    if (second_visit_) {
      tessel::EnableItems({"mirror", "mirror_selection"}, false);
    } else {
      ui::gWindowManager.Init();
      ui::gWindowManager.AddWindow("mirror", mirror);
      ui::gWindowManager.SetupWindow(
          "mirror",
          {.onOpen = [this] { Open(); }, .onClick = [this](const std::string& item) { return Click(item); }});
      ui::gWindowManager.ModalWindow("mirror", true);
      ui::gWindowManager.Setup();
    }

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(second_visit_ ? ReturnTasks() : MirrorTasks());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("fog_climbing", {.window = "water_spot", .x = 512, .y = 768});
    tessel::gSDK::StrikeGFX("flies", {.window = "darkness", .x = 360, .y = 202});
    tessel::PlayStream("ambients/wooden_creak", true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    Update();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("CoatroomAbandonedPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override {
    if (item == "weeble") {
      weeble_coef = tessel::math::clamp(weeble_coef + kPush, 0.0, 1.0);
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  // A lifted finger puts the carried shard down: in the frame when near its place and in turn, else back
  // among the others (with a word when only the turn was wrong).
  void OnMouseUp(std::string_view /*item*/) override {
    if (ui::game_common::IsDesktop() || !opened || !shards_.carried()) return;
    if (NearButOutOfTurn()) ui::gPrompting.Show("shard_standby");
    shards_.PutDown(/*returnWhenRefused=*/true, [this](int n) { return CheckStandby(n); });
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item == kReflection) {
      gCursor.Set(gCursor.type.ZOOM);
      return true;
    }
    return shards_.OnMouseEnter(item);
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item == kReflection) {
      gCursor.SetDefault();
      return true;
    }
    return shards_.OnMouseLeave(item);
  }

 private:
  std::vector<TaskRecord> MirrorTasks() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, "coatroom_ab_1");
    stage::gTaskCreator::Add(tasks, {.name = "look_mirror",
                                     .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                                     .isDone = [this] { return opened; },
                                     .onClick = [](std::string_view) { return false; }});
    stage::gTaskCreator::Story(tasks, "coatroom_ab_2");
    stage::gTaskCreator::Add(tasks, {.name = "collect_shards",
                                     .onStart =
                                         [this] {
                                           ui::gHint.Set([this] { Skip(); }, true, "minigame_mirror",
                                                         [] { return modes::gJigSawGame.CheckDone(); });
                                         },
                                     .isDone = [] { return modes::gJigSawGame.CheckDone(); },
                                     .onClick = [](std::string_view) { return false; }});
    stage::gTaskCreator::Callback(tasks, [this] { ShowReflection(); });
    stage::gTaskCreator::Story(tasks, "coatroom_ab_3");
    // It never ends: the visit ends with the touch of the reflection.
    stage::gTaskCreator::Add(tasks,
                             {.name = "examine_reflection",
                              .onStart = [] { ui::gHint.Set([] { ui::HintItemEffect(kReflection); }); },
                              .onClick =
                                  [](std::string_view) {
                                    gCursor.SetDefault();
                                    return false;
                                  }});
    return tasks;
  }

  static std::vector<TaskRecord> ReturnTasks() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, "coatroom_ab_4");
    stage::gTaskCreator::Passage(tasks, "passage_hall_ab");
    return tasks;
  }

  void Hint() const {
    if (!opened) ui::HintItemEffect("mirror");
  }

  // The close-up opens once and stays open: the glass lies in pieces, the reflection is not yet there.
  void Open() {
    opened = true;
    tessel::PlaySound(Sfx("footstep_glass"));
    shards_.Reset();
    tessel::EnableItems(kLight, false);
  }

  bool Click(std::string_view item) {
    if (!shards_.carried()) {
      if (item == kReflection) {
        OnSceneDone();
        return true;
      }
      return shards_.Pick(item);
    }
    // A shard in hand (desktop builds): the dark round the mirror takes it back, the frame takes it when
    // near its place and in turn.
    if (item == "mirror_shade") {
      shards_.PutDown(/*returnWhenRefused=*/true, [](int) { return false; });
      return true;
    }
    if (item == "contour") {
      if (NearButOutOfTurn()) ui::gPrompting.Show("shard_standby");
      shards_.PutDown(/*returnWhenRefused=*/false, [this](int n) { return CheckStandby(n); });
      return true;
    }
    return false;
  }

  static bool CheckStandby(int n) {
    return CanLay(n, state::gGameState.IsExpert(),
                  [](int shard) { return modes::gJigSawGame.IsPlaced(common::PieceBoard::Home(shard)); });
  }

  bool NearButOutOfTurn() const {
    const int n = *shards_.carried();
    return modes::gJigSawGame.CheckPlacePosition(common::PieceBoard::Home(n)) && !CheckStandby(n);
  }

  // A shard in hand is let go first, so nothing stays stuck to the pointer.
  void Skip() {
    if (opened) shards_.Skip();
    state::gGameState.Set("skip_minigame", true);
  }

  // The mended glass lights up, its rays go out, and the last day stays in it, half seen.
  void ShowReflection() {
    tessel::PlaySound("sfx/mysterious");
    tessel::EnableItems(kLight, true);
    tessel::gEffects::Fade("ray_1", 1, 0, 1);
    tessel::gEffects::Fade("ray_2", 1.5, 0, 1);
    tessel::gEffects::Fade("ray_3", 2, 0, 1);
    tessel::gEffects::Fade("mirror_glow", 2, 0, 1);
    tessel::gEffects::Fade(kReflection, 3, 0, 0.5f);
    tessel::DelayedExec(3, [] {
      stage::EnableEventListen(kReflection, true);
      tessel::gEffects::FadeOut("ray_1", 0.5);
      tessel::gEffects::FadeOut("ray_2", 1);
      tessel::gEffects::FadeOut("ray_3", 1.5);
      tessel::gEffects::FadeOut("mirror_glow", 1.5);
    });
  }

  void Update() {
    weeble_coef = tessel::math::delta(weeble_coef, 0, tessel::gDeltaTime / kRestSeconds);
    for (const Rocking& part : kToy)
      ui::gSceneAnimaction::WavingEx(part.item, tessel::MC_PI, part.amplitude, weeble_coef);
    for (const Pulse& pulse : kPulses)
      ui::gSceneAnimaction::WavingTransparency(pulse.item, 1.2, 0.4, 1, pulse.phase);
    if (!second_visit_) ui::gSceneAnimaction::Wiggle("spider", 0.8, 0, 40);
  }

  const bool second_visit_ = SecondVisit();

  std::vector<std::string> mirror;  // the close-up's items, its shade first
  common::PieceCarrier shards_{kShards, {.carriedAbove = "spider", .placedAbove = "contour"}};
  bool opened = false;
  double weeble_coef = 0.6;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CoatroomAb>();
}

}  // namespace scenes::coatroom_ab
