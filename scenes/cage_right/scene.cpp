// The right-hand cage behind the big top, tonight: an empty wagon cage, rusted through, its grating wired
// shut with two fat knots. Vera finds a crowbar among the scrap, breaks both knots with it and heaves the
// grating open; through the cage lies the way to the centre cage. Rada's photograph of newborn Comet has
// slipped down by the wheel.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "scenes/common/cages.h"
#include "stage/scene_complete.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::cage_right {
namespace {

namespace tasks = stage::gTaskCreator;
using cages::kTurn;
using modes::gQuest;

constexpr std::string_view kName = "cage_right";
constexpr std::string_view kPassage = "passage_cage_center";
constexpr std::string_view kCrowbar = "crowbar";
// The lifted grating fades in where it falls this long.
constexpr double kFallSeconds = 0.5;

const cages::BreathingLight kLights[] = {
    {"ray_2", 5 / kTurn, 0.2, 0.6, 0}, {"ray_3", 5 / kTurn, 0.3, 0.7, 1}, {"light", 3.14 / kTurn, 1, 0.7, 0}};

constexpr stage::SoundFolder Sfx{kName};

// The flag is written by the passage callback in InitScene, under the same key, so the two strings
// must stay alike.
bool Passed() {
  return state::gGameState.Get<bool>("CageRightPass");
}

// The scene opens in one of two states, chosen by passed_: grating shut with a puzzle to solve, or
// already fallen with only the passage left. In the puzzle, OnUse sends the crowbar to BreakKnot,
// the second broken knot makes the grating listen, and a click then travels through the tasker to
// GratingClick and LiftGrating. That sets grating_.picked, which ends the task.
class CageRight final : public stage::Scene {
 public:
  CageRight() : Scene({.name = std::string(kName), .abandoned = true, .transition = true}) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    // On a later visit the knots and crowbar are hidden with the grating, and the quest is left
    // alone because there is nothing to pick up.
    if (passed_) {
      tessel::HideItem("grating");
      tessel::ShowItem("grating_fallen");
      for (std::string_view item :
           {std::string_view("wire_knot_1"), std::string_view("wire_knot_2"), kCrowbar})
        tessel::HideItem(item);
    } else {
      tessel::HideItem("grating_fallen");
      gQuest.Init();
      gQuest.AddItem(kCrowbar);
      gQuest.Setup();
    }
    // The grating answers the pointer only once nothing holds it shut any more.
    stage::EnableEventListen("grating", false);

    modes::gPassage.Init();
    // Progress is stored when the passage is used, not when the grating is lifted: lifting it
    // changes only this scene object.
    modes::gPassage.Add(kPassage, {.callback = [] { state::gGameState.Set("CageRightPass", true); }});
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    ui::gPhotos.Setup(kName);

    tessel::gSDK::StrikeGFX("ray_volume", {.window = "background", .x = 500, .y = 256});
    tessel::gSDK::StrikeGFX("fog_floating", {.window = "bush_2", .x = 180, .y = 700, .rotation = 90});
    cages::PlayNight(kName);
  }

  void ProcessScene() override {
    cages::UpdateLights(kLights, tessel::gTimer);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used != kCrowbar || !target) return false;
    if (*target == "wire_knot_1") {
      // The knot's own flag goes along by reference, so BreakKnot can serve both knots.
      BreakKnot(*target, grating_.wire_knot_1);
    } else if (*target == "wire_knot_2") {
      BreakKnot(*target, grating_.wire_knot_2);
    } else {
      return false;
    }
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    // The pickup cursor promises a bare-handed lift, so it is withheld while an item is in use or
    // once the grating is down.
    if (item != "grating" || grating_.picked || !ui::gInventory.itemUsable().empty()) return false;
    ui::gCursor.Set(ui::gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item != "grating") return false;
    ui::gCursor.SetDefault();
    return true;
  }

 private:
  // Progress within this visit. The two knot flags together allow the lift, and picked is set by
  // the lift itself.
  struct Grating {
    bool wire_knot_1 = false;
    bool wire_knot_2 = false;
    bool picked = false;
  };

  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    // Once passed, the list holds the passage alone, with no intro and no grating task.
    if (!passed_) {
      tasks::Story(list, "cage_right_intro");
      tasks::Add(list, {.name = "open_grating",
                        .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                        .isDone = [this] { return grating_.picked; },
                        .onClick = [this](std::string_view item) { return GratingClick(item); }});
    }
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  bool KnotsCut() const { return grating_.wire_knot_1 && grating_.wire_knot_2; }

  bool GratingClick(std::string_view item) {
    // This test must come before the prompt below, which also matches the grating. With knot 1
    // broken and knot 2 whole, KnotsCut() is false, so a click on knot 2 asks for a tool.
    if (item == "grating" && KnotsCut()) {
      LiftGrating();
      return true;
    }
    if (item == "grating" || item == "wire_knot_1" || item == "wire_knot_2") {
      ui::gPrompting.Show("need_tool");
      return true;
    }
    return false;
  }

  // The crowbar is pointed out until it has been picked up, then the grating it is meant for.
  void Hint() const { ui::HintItemEffect(gQuest.IsItemPicked(kCrowbar) ? "grating" : kCrowbar); }

  // `cut` refers to a field of grating_, so setting it changes what KnotsCut() reports further
  // down. A knot already broken returns at once, without a second sound or effect.
  void BreakKnot(std::string_view knot, bool& cut) {
    if (cut) return;
    cut = true;
    stage::EnableEventListen(knot, false);
    ui::PickItemEffect(knot);
    // The number added must be 1 or 2 to name one of the two wire_scratch recipes.
    tessel::PlaySound(Sfx("wire_scratch_" + std::to_string(tessel::RandomInteger(2))));
    // The first knot stops here, with the crowbar still needed for the other. Only the second goes
    // on to free the grating and give the crowbar up.
    if (!KnotsCut()) return;
    stage::EnableEventListen("grating", true);
    gQuest.TakeAwayItem(kCrowbar);
    gQuest.ReturnItem(kCrowbar, "wires");
  }

  void LiftGrating() {
    grating_.picked = true;
    tessel::HideItem("grating");
    // The pointer is still on the grating after the click, so its listening and the pickup cursor
    // are both ended here instead of waiting for OnMouseLeave.
    stage::EnableEventListen("grating", false);
    ui::gCursor.SetDefault();
    tessel::ShowItem("grating_fallen", kFallSeconds);
    tessel::PlaySound(Sfx("grate_scratch"));
  }

  // Read once when the scene is built. The passage callback may set the stored flag later in the
  // visit, but this copy stays as it was, so InitScene and CreateTaskList agree on the state.
  const bool passed_ = Passed();
  Grating grating_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<CageRight>();
}

}  // namespace scenes::cage_right
