// The cloakroom on the last day, seen through the mended mirror. Vera searches the room, the settee and the
// little bar for what the guests left behind and is given the black-light lamp; the lit door of the lost
// and found leads on. Comet has been at a cup of milk by the settee: a touch tips it over.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::coatroom {
namespace {

constexpr std::string_view kName = "coatroom";
constexpr std::string_view kPassage = "passage_lost_and_found";

const std::vector<std::string> kItems = {
    "backpack_1", "backpack_2", "bear",   "dandelion_1", "donut",     "fan_1",     "fan_2",   "fan_3",
    "fan_5",      "fan_6",      "flag_1", "flag_2",      "glasses_2", "glasses_4", "glove_1", "glove_2",
    "glove_3",    "headphones", "horse",  "microscope",  "scarf_1",   "scarf_2",   "scarf_3", "trumpet"};
const std::vector<std::string> kBarItems = {
    "award",     "bowknot_1",   "bowknot_2", "bowknot_3",        "bowknot_4", "candles",
    "crescent",  "dandelion_2", "dices",     "engagement_rings", "fence",     "fob_1",
    "glasses_1", "oakum",       "padlock",   "skittle_pin",      "snowflake", "three"};
const std::vector<std::string> kSetteeItems = {"candy_3",
                                               "candy_1",
                                               "candy_2",
                                               "car_remote_key",
                                               "check",
                                               "fan_4",
                                               "fob",
                                               "hook",
                                               "perfume",
                                               "portable_audio_1",
                                               "portable_audio_2",
                                               "portable_audio_3",
                                               "spoon",
                                               "keychain",
                                               "stars"};

// The lit sign over the office door breathes: alpha = 0.2 + 0.8 (sin(2.5 t) / 2 + 0.5).
constexpr std::string_view kSignGlow[] = {"sign_glow", "sign_glow_reflection"};

class Coatroom final : public stage::Scene {
 public:
  Coatroom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    usefulitem = "uv_lamp";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "settee", settee, {.shiftX = 32, .shiftY = -64});
    stage::AddSceneGroup(tessel::gScriptPath, "bar", bar);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("settee", settee);
    ui::gWindowManager.AddWindow("bar", bar);
    ui::gWindowManager.Setup();

    modes::gPassage.Init();
    modes::gPassage.Add(kPassage, {.scene = "lost_and_found"});
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // The headphones lie on the rucksack and drop to the floor when it is taken.
    modes::gGravity.Add("backpack_1", {.hold = "headphones", .x = 0, .y = 23});
    modes::gGravity.Setup();

    modes::gObstacle.AddItems({"plant_5", "plant_6"});

    LaFSign(true);
    PaperCup(true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    for (const std::string_view glow : kSignGlow)
      ui::gSceneAnimaction::WavingTransparency(glow, 2.5, 0.2, 1, 0);
    stage::gSceneTasker.Process();
  }

  // The scene ends only by its passage.
  void OnSceneDone() override {}

  bool OnMouseClick(std::string_view item) override {
    if (item == "paper_cup_2") TipCup();
    return stage::gSceneTasker.ProcessClick(item);
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::StoryIntro(tasks, std::string(kName));
    stage::gTaskCreator::ISpy(
        tasks, [this] { Init(); }, usefulitem);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_outro");
    stage::gTaskCreator::Passage(tasks, std::string(kPassage));
    return tasks;
  }

  void Init() const {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kBarItems);
    modes::ISpyGame.AddItems(kSetteeItems);
    modes::ISpyGame.AddItems({usefulitem}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  static void LaFSign(bool lit) {
    for (const std::string_view glow : kSignGlow) tessel::EnableItem(glow, lit);
  }

  // The cup stands full, or lies tipped in its spilt milk.
  static void PaperCup(bool full) {
    tessel::EnableItem("paper_cup_2", full);
    tessel::EnableItems({"paper_cup_1", "milk"}, !full);
  }

  static void TipCup() {
    tessel::gEffects::Fade("milk", 0.6, 0, 1);
    PaperCup(false);
  }

  std::vector<std::string> settee, bar;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Coatroom>();
}

}  // namespace scenes::coatroom
