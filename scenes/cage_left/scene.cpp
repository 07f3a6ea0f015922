// The left-hand cage behind the big top, tonight: the smallest of the three, its floor broken into a dark
// hole. Vera looks in and sees nothing; with a match struck from the old matchbox the hole lights up and
// shows the nippers she needs for the centre cage's wire. Every look in takes a fresh match.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "scenes/common/cages.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"

namespace scenes::cage_left {
namespace {

namespace tasks = stage::gTaskCreator;
using cages::kTurn;
using modes::gQuest;

constexpr std::string_view kName = "cage_left";
constexpr std::string_view kHole = "hole";
constexpr std::string_view kDarkness = "hole_darkness";
constexpr std::string_view kHoleLight = "hole_light";
constexpr std::string_view kNippers = "nippers";
constexpr std::string_view kMatchbox = "matchbox";
// The dark lifts this long after the match is struck, and the match's light grows this long.
constexpr double kDarknessSeconds = 0.5;
constexpr double kLightSeconds = 1;

const cages::BreathingLight kLights[] = {{"light", 3.14 / kTurn, 1, 0.7, 0}};

constexpr stage::SoundFolder Sfx{kName};

bool Holds(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

class CageLeft final : public stage::Scene {
 public:
  CageLeft() : Scene({.name = std::string(kName), .abandoned = true, .transition = true}) {
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // On a touch screen the panel covers more of the top and the view ends higher: the close-up moves down
    // into the space between.
    stage::AddSceneGroup(tessel::gScriptPath, kHole, hole_, {.shiftY = 74});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kHole, hole_);
    ui::gWindowManager.SetupWindow(kHole,
                                   {.onOpen = [this] { OpenHole(); }, .onClose = [this] { CloseHole(); }});
    ui::gWindowManager.Setup();

    gQuest.Init();
    gQuest.AddItems({std::string(kNippers), std::string(kMatchbox)});
    gQuest.SetupItem(kNippers, {.event = false});
    gQuest.Setup();

    modes::gPassage.Init();
    modes::gPassage.Add("passage_cage_center");
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("ray_volume", {.window = "background", .x = 500, .y = 256});
    tessel::gSDK::StrikeGFX("fog_floating", {.window = std::string(kHole), .x = 0, .y = 730, .rotation = 90});
    tessel::SetAlpha(kHoleLight, 0);
    cages::PlayNight(kName);
  }

  void ProcessScene() override {
    cages::UpdateLights(kLights, tessel::gTimer);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (item == kDarkness && !lit_) {
      ui::gPrompting.Show("need_light");
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used != kMatchbox || target != kDarkness) return false;
    StrikeMatch();
    return true;
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "cage_left_intro");
    tasks::Add(list, {.name = "find_tool",
                      .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                      .isDone = [] { return Holds(kNippers); }});
    tasks::Passage(list, "passage_cage_center");
    return list;
  }

  void Hint() const {
    if (Holds(kNippers)) return;
    if (ui::gWindowManager.GetActiveWindow() == kHole) {
      ui::HintItemEffect(kNippers);
    } else if (!gQuest.IsItemPicked(kMatchbox) && !opened_) {
      ui::HintItemEffect(kHole);
    } else if (!gQuest.IsItemPicked(kMatchbox)) {
      ui::HintItemEffect(kMatchbox);
    } else {
      ui::HintItemEffect(kHole);
    }
  }

  void OpenHole() {
    if (!opened_) ui::gPrompting.Show("need_light");
    opened_ = true;
    lit_ = false;
  }

  // Each look in starts in the dark again. A match struck just before is put out with it: its fades stop
  // where they are instead of lighting the hole behind the closed close-up.
  void CloseHole() {
    for (std::string_view item : {kDarkness, kHoleLight}) tessel::gEffects::CancelTransition(item);
    tessel::SetAlpha(kDarkness, 1);
    tessel::SetAlpha(kHoleLight, 0);
    lit_ = false;
    if (!Holds(kNippers)) gQuest.SetupItem(kNippers, {.event = false});
  }

  void StrikeMatch() {
    tessel::gEffects::FadeOut(kDarkness, kDarknessSeconds);
    tessel::gEffects::FadeIn(kHoleLight, kLightSeconds);
    gQuest.SetupItem(kNippers, {.event = true});
    ui::gInventory.DropItem();
    tessel::PlaySound(Sfx("match_strike_" + std::to_string(tessel::RandomInteger(2))));
    lit_ = true;
  }

  std::vector<std::string> hole_;
  bool opened_ = false;  // looked into at least once in this visit
  bool lit_ = false;     // a match burns over the hole now
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CageLeft>();
}

}  // namespace scenes::cage_left
