// Flint's trailer, the first of the yard behind the big top, in the circus's good days: the pyrotechnician's
// dim workshop of canes and torches, hoses and welding gear, lit by the stove and one lamp that gutters
// as it breathes. Vera searches it and his work table and is given the catching net he was mending for
// Rada; Flint grumbles and lets it go.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"

namespace scenes::fire_performer {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::Speech;
using modes::TalkPart;

constexpr std::string_view kName = "fire_performer";
constexpr std::string_view kReward = "catching_net";
constexpr std::string_view kTable = "table";
constexpr std::string_view kDarkness = "darkness";
// On a touch screen the table's close-up moves right and up, clear of the panel.
constexpr float kTableShiftX = 32;
constexpr float kTableShiftY = -64;
// The shadow over the workshop breathes between 0.1 and 0.9, a wave of about 5.6 seconds.
constexpr double kDarknessSpeed = 7 / tessel::MC_2PI;
constexpr double kDarknessLow = 0.1;
constexpr double kDarknessHigh = 0.9;

// clang-format off
const std::vector<std::string> kItems = {
    "bulb", "cane_1", "cane_2", "drill", "hat", "welding_mask", "fireman_hat", "hose_1", "hose_2",
    "pliers", "saw_1", "saw_2", "screwdriver", "toy_car", "wrench"};
const std::vector<std::string> kTableItems = {"ash_tray", "boxcutter", "pliers_2", "ruler", "scissors_3"};
// clang-format on

class FirePerformer final : public stage::Scene {
 public:
  FirePerformer() : Scene({.name = std::string(kName), .abandoned = false}) {
    usefulitem = std::string(kReward);
    character = "pyrotechnician";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kTable, table_,
                         {.shiftX = kTableShiftX, .shiftY = kTableShiftY});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1_);
    modes::gInteraction.Setup();

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(std::string(kTable), table_);
    ui::gWindowManager.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("dust_scene", {.window = "proxy_interface",
                                           .x = 256,
                                           .y = 360,
                                           .rect = tessel::EmissionRect{-256, -256, 256, 256}});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    ui::gSceneAnimaction::WavingTransparency(kDarkness, kDarknessSpeed, kDarknessLow, kDarknessHigh, 0);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("FirePerformerPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "fire_performer_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kReward));
    tasks::Story(list, "fire_performer_outro");
    tasks::Interaction(list, "talk_1");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kTableItems);
    modes::ISpyGame.AddItems({std::string(kReward)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  std::vector<std::string> table_;
  const std::vector<TalkPart> talk_1_{
      {.person = "pyrotechnician",
       .say = {Speech{.phrase = "talk_fire_performer_5"}, Speech{.phrase = "talk_fire_performer_6"},
               Speech{.phrase = "talk_fire_performer_7"}}}};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<FirePerformer>();
}

}  // namespace scenes::fire_performer
