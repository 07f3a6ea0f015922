// The old props warehouse behind the trailers, tonight. Comet's prints lead in, and the door bangs shut
// behind Vera. She clears a way out: rolls the wagon wheel off the fire hydrant, knocks down the planks
// propped against the old cannon, pulls the bush away from the boarded window, tips the cannon so its
// bowling ball rolls out, screws the fire hose onto the hydrant and smashes the boards with the ball. The
// hose, made fast, takes her down from the window towards the cages.

#include "stage/scene.h"

#include <algorithm>
#include <map>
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
#include "scenes/warehouse/warehouse_rules.h"
#include "stage/scene_complete.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::warehouse {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::gQuest;
using ui::gCursor;

constexpr std::string_view kName = "warehouse";
constexpr double kMovedFade = 0.5;  // a moved thing's new picture, the hose pieces, the ball
constexpr double kLightFade = 1.5;  // the moonlight through the boards, and through the open window
constexpr double kBoardsFade = 0.5;

constexpr stage::SoundFolder Sfx{kName};

// Every picture here keeps its cast shadow beside it: shown, faded and hidden with it.
void Show(std::string_view item, std::optional<double> seconds = {}) {
  tessel::ShowItem(item, seconds);
  if (const std::string shadow = std::string(item) + "_shadow"; tessel::IsItemExists(shadow))
    tessel::ShowItem(shadow, seconds);
}

void Hide(std::string_view item, std::optional<double> seconds = {}) {
  tessel::HideItem(item, seconds);
  if (const std::string shadow = std::string(item) + "_shadow"; tessel::IsItemExists(shadow))
    tessel::HideItem(shadow, seconds);
}

bool InInventory(std::string_view item) {
  return ui::gInventory.GetItemIndex(item) != 0;
}

class Warehouse final : public stage::Scene {
 public:
  Warehouse() : Scene({.name = std::string(kName), .abandoned = true, .transition = true}) {
    for (const Movable& movable : Movables())
      movable_[std::string(movable.item)] = {.locked = movable.lockedAtLoad};
    stage::GameScene(*this);
  }

  void InitScene() override {
    modes::gPassage.Init();
    modes::gPassage.Add("passage_cage_right", {.scene = "cage_right"});
    modes::gPassage.Setup();

    gQuest.Init();
    gQuest.AddRelations(pickable_);
    gQuest.Setup();
    fire_exit_ = false;

    ui::gPhotos.Setup(kName);

    for (const char* item : {"fire_hose_1", "fire_hose_2", "wheel_moved"}) Hide(item);
    stage::EnableEventListen("wheel", true);
    for (const char* item : {"outside_light", "planks_light", "bush_2", "cannon_bowed", "bowling_ball",
                             "plank_1_fallen", "plank_2_fallen"})
      Hide(item);
    for (const char* item : {"plank_1", "plank_2", "window_bush"}) stage::EnableEventListen(item, true);
    Hide("anvil");

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("fog_climbing", {.window = "bush_4", .x = 512, .y = 768});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    tessel::SetAlpha("lamp_light", static_cast<float>(LampAlpha(tessel::gTimer)));
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (const auto it = movable_.find(item);
        it != movable_.end() && !it->second.moved && !it->second.locked) {
      Move(*FindMovable(item), it->second);
      return true;
    }
    if (item == "window_planks" && !window_broken_) ui::gPrompting.Show("need_heavy");
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (!target) return false;
    if (used == "fire_hose" && target == "anvil") {
      // The hydrant is a target only once the wheel no longer hides it.
      if (!tessel::GetVisible("anvil")) return false;
      ConnectHose();
    } else if (used == "bowling_ball" && target == "window_planks") {
      if (window_clear_) {
        BreakWindow();
      } else {
        ui::gPrompting.Show("bush_prohibit");
      }
    } else {
      return false;
    }
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    if (!Hovers(item)) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!Hovers(item)) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  struct MoveState {
    bool moved = false;
    bool locked = false;
  };

  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "warehouse_intro");
    tasks::Add(list, {.name = "find_exit",
                      .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                      .onRun = [this] { UnlockCannon(); },
                      .isDone = [this] { return fire_exit_ && window_broken_; }});
    tasks::Story(list, "warehouse_outro");
    tasks::Passage(list, "passage_cage_right");
    return list;
  }

  // A loose thing takes hover while it can still be moved, with nothing in hand.
  bool Hovers(std::string_view item) const {
    const auto it = movable_.find(item);
    return it != movable_.end() && !it->second.moved && !it->second.locked &&
           ui::gInventory.itemUsable().empty();
  }

  // Once both planks are down the cannon can be tipped.
  void UnlockCannon() {
    MoveState& cannon = movable_.at("cannon");
    if (!cannon.locked || !movable_.at("plank_1").moved || !movable_.at("plank_2").moved) return;
    cannon.locked = false;
    stage::EnableEventListen("cannon", true);
  }

  void Move(const Movable& movable, MoveState& state) {
    state.moved = true;
    Hide(movable.item);
    stage::EnableEventListen(movable.item, false);
    gCursor.SetDefault();
    Show(movable.moved, kMovedFade);
    if (!movable.reveal.empty()) Show(movable.reveal);
    if (!movable.conceal.empty()) Hide(movable.conceal);
    if (!movable.fadeIn.empty()) Show(movable.fadeIn, kLightFade);
    if (!movable.fadeInQuick.empty()) Show(movable.fadeInQuick, kMovedFade);
    if (movable.item == "window_bush") window_clear_ = true;
    tessel::PlaySound(Sfx(movable.item));
  }

  void ConnectHose() {
    Show("fire_hose_1", kMovedFade);
    Show("fire_hose_2", kMovedFade);
    gQuest.TakeAwayItem("fire_hose");
    gQuest.TakeAwayItemRelation("fire_hose", "anvil");
    fire_exit_ = true;
    tessel::PlaySound(Sfx("fire_hose"));
  }

  void BreakWindow() {
    Show("outside_light", kLightFade);
    Hide("window_planks", kBoardsFade);
    Hide("planks_light", kBoardsFade);  // the gaps between the boards go with them
    gQuest.TakeAwayItem("bowling_ball");
    gQuest.TakeAwayItemRelation("bowling_ball", "window_planks");
    window_broken_ = true;
    tessel::PlaySound(Sfx("planks_broke"));
  }

  void Hint() const {
    const HintState state{.plank_1_moved = movable_.at("plank_1").moved,
                          .plank_2_moved = movable_.at("plank_2").moved,
                          .cannon_moved = movable_.at("cannon").moved,
                          .window_clear = window_clear_,
                          .ball_picked = gQuest.IsItemPicked("bowling_ball"),
                          .hose_picked = gQuest.IsItemPicked("fire_hose"),
                          .hose_held = InInventory("fire_hose")};
    for (const std::string& item : HintTargets(state)) ui::HintItemEffect(item);
  }

  const std::vector<modes::QuestRelation> pickable_ = {{"fire_hose", "anvil"},
                                                       {"bowling_ball", "window_planks"}};
  std::map<std::string, MoveState, std::less<>> movable_;
  bool fire_exit_ = false;
  bool window_broken_ = false;
  bool window_clear_ = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Warehouse>();
}

}  // namespace scenes::warehouse
