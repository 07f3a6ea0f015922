// The cooks' kitchen under the stands, years after the last show. Steam pours from a burst pipe, water
// runs from another, and the wrench that could shut it lies glowing on a burner that never went out. Vera
// fills the old kettle at the leak and cools the burner, shuts the water off with the wrench, and cuts a
// plug from the tree root that has grown through the floor to stop the steam.

#include "stage/scene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "modes/game_quest.h"
#include "scenes/kitchen_ab/quest_rules.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::kitchen_ab {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::gQuest;
using tessel::MC_PI;

constexpr std::string_view kName = "kitchen_ab";
// The burner's and the wrench's glow fade this long once the water hits them.
constexpr double kCoolSeconds = 1;
// The cloud off the cooled burner lasts this long.
constexpr double kWarmSteamSeconds = 1.5;
// Both pipe loops fade out this long once their pipe is shut.
constexpr double kLoopFadeSeconds = 3;

constexpr stage::SoundFolder Sfx{kName};

// Looks through the inventory as it stands at the call, so an item that has been used up no longer
// counts.
bool InInventory(std::string_view item) {
  const std::vector<std::string>& items = ui::gInventory.items();
  return std::ranges::find(items, item) != items.end();
}

// The steam picture and the fog, each breathing at its own pace.
struct Layer {
  std::string_view item;
  double rate;  // radians per second
};
// One breath takes 2 pi divided by the rate: about 8 s for the steam at 0.78 radians a second,
// about 3.3 s for fog_1 at 1.91. The unequal rates keep the layers from pulsing together.
const Layer kLayers[] = {
    {"steam", 2.45 / MC_PI}, {"fog_1", 6 / MC_PI}, {"fog_2", 5.14 / MC_PI}, {"fog_3", 4.71 / MC_PI}};

class KitchenAb final : public stage::Scene {
 public:
  KitchenAb() : Scene({.name = std::string(kName), .abandoned = true, .transition = false}) {
    stage::GameScene(*this);
  }

  void InitScene() override {
    gQuest.Init();
    gQuest.AddRelations(pickable);
    // The wrench's event stays off while it lies on the hot burner; CoolBurner sets it up again
    // with the event on.
    gQuest.SetupItem("wrench", {.event = false});
    gQuest.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    ui::gPhotos.Setup(kName);
    tessel::HideItem("stopper_placed");

    // The effect ids are kept because each effect ends at a different moment: tube_gfx in
    // PlugSteam, water_gfx in ShutWater, steam_gfx when the blank_off task ends.
    steam_gfx = tessel::gSDK::StrikeGFX("kitchen_steam", {.window = "proxy_steam", .x = 450, .y = 680});
    tube_gfx =
        tessel::gSDK::StrikeGFX("tube_steam", {.window = "proxy_steam", .x = 220, .y = 575, .rotation = 180});
    water_gfx = tessel::gSDK::StrikeGFX("kitchen_tap", {.window = "proxy_interface", .x = 873, .y = 505});

    tessel::PlayStream("ambients/water_drip", true);
    // The two loops keep their handles so that ShutWater and PlugSteam can fade them out one by
    // one. The drip stream above keeps none, and no method here stops it.
    water_leaking_sfx = tessel::PlaySound(Sfx("tube_leaking"), true);
    steam_sfx = tessel::PlaySound(Sfx("tube_steam"), true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    Update();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // The pair of item and target alone decides; the running task is not consulted. A job done early
  // just leaves its flag set, and the task's isDone finds it true later. The empty kettle on the
  // hot burner changes nothing but counts as handled, since it earns a remark.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (!target) return false;
    if (used == "kitchen_knife" && target == "tree_root") {
      CutStopper();
    } else if (used == "stopper" && target == "pipe_1") {
      PlugSteam();
    } else if (used == "kettle" && target == "water") {
      FillKettle();
    } else if (used == "kettle" && target == "cooking_ring_glow") {
      ui::gPrompting.Show("no_water");
    } else if (used == "kettle_used" && target == "cooking_ring_glow") {
      CoolBurner();
    } else if (used == "wrench" && target == "pipe_2") {
      ShutWater();
    } else {
      return false;
    }
    return true;
  }

 private:
  // The three jobs end by polling the flags that ShutWater, CoolBurner and PlugSteam set. The hint
  // lambdas call State() when the hint is asked for, so one function can serve both the burner and
  // the water step and still follow the latest progress.
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "kitchen_ab_intro");
    tasks::Add(list,
               {.name = "cool_burner",
                .onStart = [this] { ui::gHint.Set([this] { ui::HintItemEffect(HintWater(State())); }); },
                .isDone = [this] { return burner_off; },
                .onClick = [this](std::string_view item) { return Prompting(Step::kCoolBurner, item); }});
    tasks::Add(list,
               {.name = "turn_water_off",
                .onStart = [this] { ui::gHint.Set([this] { ui::HintItemEffect(HintWater(State())); }); },
                .isDone = [this] { return water_off; },
                .onClick = [this](std::string_view item) { return Prompting(Step::kTurnWaterOff, item); }});
    tasks::Add(list,
               {.name = "blank_off",
                .onStart = [this] { ui::gHint.Set([this] { ui::HintItemEffect(HintSteam(State())); }); },
                .isDone = [this] { return steam_off; },
                .onEnd = [this] { tessel::gSDK::EnableGFX(steam_gfx, false); },
                .onClick = [this](std::string_view item) { return Prompting(Step::kBlankOff, item); }});
    tasks::Story(list, "kitchen_ab_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // Built afresh at each call from three sources: the scene's own flags, what the quest has
  // recorded as picked, and what lies in the inventory now. The stopper and the filled kettle are
  // made during play, so they are looked up in the inventory.
  QuestState State() const {
    return {.burner_off = burner_off,
            .water_off = water_off,
            .steam_off = steam_off,
            .knife_taken = gQuest.IsItemPicked("kitchen_knife"),
            .kettle_taken = gQuest.IsItemPicked("kettle"),
            .wrench_taken = gQuest.IsItemPicked("wrench"),
            .stopper_held = InInventory("stopper"),
            .kettle_full = InInventory("kettle_used")};
  }

  // An empty key means the rules have no remark, and the false result leaves the click unhandled.
  bool Prompting(Step step, std::string_view item) const {
    const std::string key = ClickPrompt(step, item, State());
    if (key.empty()) return false;
    ui::gPrompting.Show(key);
    return true;
  }

  // Sets no flag: the stopper's presence in the inventory is the progress, and it moves the steam
  // hint from tree_root to pipe_1.
  void CutStopper() {
    ui::gInventory.AddItem("stopper");
    tessel::HideItem("chip");
    gQuest.TakeAwayItem("kitchen_knife");
    gQuest.TakeAwayItemRelation("kitchen_knife", "tree_root");
    tessel::PlaySound(Sfx("knife_stroke"));
  }

  void PlugSteam() {
    tessel::ShowItem("stopper_placed");
    tessel::gSDK::EnableGFX(tube_gfx, false);
    // From here Update stops moving steam_off_time, so the fade of the steam and fog layers
    // begins.
    steam_off = true;
    gQuest.TakeAwayItem("stopper");
    gQuest.TakeAwayItemRelation("stopper", "pipe_1");
    tessel::StopSound(steam_sfx, kLoopFadeSeconds);
    tessel::PlaySound(Sfx("stopper"));
  }

  // The empty kettle is swapped for a separate item, kettle_used, and OnUse tells full from empty
  // by that name.
  void FillKettle() {
    ui::gInventory.AddItem("kettle_used");
    gQuest.TakeAwayItem("kettle");
    gQuest.TakeAwayItemRelation("kettle", "water");
    tessel::PlaySound(Sfx("water_scoop"));
  }

  void CoolBurner() {
    tessel::gEffects::FadeOut("cooking_ring_glow", kCoolSeconds);
    tessel::gEffects::FadeOut("wrench_glow", kCoolSeconds);
    const std::string cloud =
        tessel::gSDK::StrikeGFX("warm_steam", {.window = "proxy_steam", .x = 443, .y = 371});
    // The id is captured by value because the local variable is gone when the call runs 1.5 s
    // later.
    tessel::DelayedExec(kWarmSteamSeconds, [cloud] { tessel::gSDK::EnableGFX(cloud, false); });
    gQuest.SetupItem("wrench", {.event = true});
    gQuest.TakeAwayItem("kettle_used");
    gQuest.ReturnItem("kettle", "planks");
    // HintWater needs this flag to go on pointing at the wrench, since kettle_used, its other sign
    // of progress, has just been taken away.
    burner_off = true;
    tessel::PlaySound(Sfx("burner_steam"));
  }

  void ShutWater() {
    tessel::gSDK::EnableGFX(water_gfx, false);
    water_off = true;
    gQuest.TakeAwayItem("wrench");
    gQuest.TakeAwayItemRelation("wrench", "pipe_2");
    tessel::PlaySound(Sfx("wrench"));
    tessel::StopSound(water_leaking_sfx, kLoopFadeSeconds);
  }

  void Update() {
    // While the steam is on, the off time follows the clock, so it freezes at the last update
    // before the plug went in. Frozen at 40 s, it gives a factor of 0.5 at 41 s and 0 from 42 s
    // on.
    if (!steam_off) steam_off_time = tessel::gTimer;
    const double f = SteamFactor(tessel::gTimer, steam_off_time, steam_off);
    for (const Layer& layer : kLayers)
      tessel::SetAlpha(layer.item, static_cast<float>(LayerAlpha(tessel::gTimer, layer.rate, f)));
  }

  // Pairs for the quest to track. The filled kettle on the burner is not among them; OnUse handles
  // that pair by itself.
  const std::vector<modes::QuestRelation> pickable = {
      {"kitchen_knife", "tree_root"}, {"kettle", "water"}, {"wrench", "pipe_2"}, {"stopper", "pipe_1"}};
  bool burner_off = false;
  bool water_off = false;
  bool steam_off = false;
  std::string steam_gfx, tube_gfx, water_gfx;
  // The handles hold -1 until InitScene starts the loops.
  int water_leaking_sfx = -1, steam_sfx = -1;
  double steam_off_time = 0;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<KitchenAb>();
}

}  // namespace scenes::kitchen_ab
