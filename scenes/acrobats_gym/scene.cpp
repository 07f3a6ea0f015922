// The Flying Starlings' training hall on the last day. Ilka, Tess and Rudi warm up and set Vera their own
// warm-up: the hall is full of apparatus that belongs together, nineteen groups of it (the two vaulting
// horses, the trampolines big and small, the hanging rings, the rola-bola rollers and their planks,
// the painted pedestals...), and she picks out each group member by member. Then they pass on
// Brightwell's message, and the door at the back leads to the jugglers' room.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_interaction.h"
#include "modes/game_m_spy.h"
#include "modes/game_passage.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"

namespace scenes::acrobats_gym {
namespace {

namespace tasks = stage::gTaskCreator;
using modes::Speech;
using modes::TalkPart;

constexpr std::string_view kName = "acrobats_gym";
constexpr std::string_view kPassage = "passage_jugglers_room";
constexpr std::string_view kLight = "light";
// The daylight through the high windows swells and ebbs between 0.6 and full, about every eight seconds.
constexpr double kLightSpeed = 5 / 6.2831853;
constexpr double kLightLow = 0.6;
constexpr double kLightHigh = 1;

std::vector<TalkPart> Talk(std::vector<std::string> phrases) {
  TalkPart part{.person = "acrobats"};
  for (std::string& phrase : phrases) part.say.push_back(Speech{.phrase = std::move(phrase)});
  return {std::move(part)};
}

void LeaveForTheJugglers() {
  state::gGameState.Set("AcrobatsPass", true);
}

class AcrobatsGym final : public stage::Scene {
 public:
  AcrobatsGym() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "acrobats";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Add("talk_2", talk_2);
    modes::gInteraction.Setup();

    modes::gPassage.Init();
    modes::gPassage.Add(kPassage, {.open = false, .callback = LeaveForTheJugglers});
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // The cup stands on the rim of the second trampoline; the paper cup and a knife lie on the top step
    // of the stepladder.
    modes::gGravity.Add("tramp_2", {.hold = "cup", .x = 0, .y = 55});
    modes::gGravity.Add("ladder_2", {.hold = "knife_2", .x = 0, .y = 75});
    modes::gGravity.Add("ladder_2", {.hold = "paper_glass", .x = 0, .y = 75});
    modes::gGravity.Setup();

    tessel::gSDK::StrikeGFX("dust_scene_large", {.window = "proxy_interface", .x = 512, .y = 384});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    ui::gSceneAnimaction::WavingTransparency(kLight, kLightSpeed, kLightLow, kLightHigh, 0);
    stage::gSceneTasker.Process();
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // No step of the hall ends it: it is left by the door, which sets the flag itself.
  void OnSceneDone() override {
    LeaveForTheJugglers();
    stage::SceneComplete(kName);
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, std::string(kName) + "_intro");
    tasks::Interaction(list, "talk_1");
    tasks::MSpy(list, [this] { SetUpSearch(); });
    tasks::Interaction(list, "talk_2");
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  void SetUpSearch() const {
    modes::gMSpy.Init();
    modes::gMSpy.AddItems(matches);
    modes::gMSpy.Setup();
  }

  // clang-format off
  const std::vector<std::vector<std::string>> matches{
      {"horse_gymnastic_1", "horse_gymnastic_2"},
      {"tramp_1", "tramp_2", "jump"},
      {"towel_1", "towel_2"},
      {"ring_1", "ring_2", "ring_3"},
      {"paper_glass", "cup"},
      {"stilt_1", "stilt_2"},
      {"club_1", "club_2"},
      {"ladder_1", "ladder_2"},
      {"plate_1", "plate_2", "plate_3"},
      {"knife_1", "knife_2"},
      {"hat_1", "hat_2", "hat_3"},
      {"cylinder_2", "cylinder_3", "cylinder_4", "cylinder_5", "cylinder_6"},
      {"chair_1", "chair_2", "chair_3"},
      {"ball_1", "ball_2", "ball_3", "ball_4", "ball_5", "ball_6"},
      {"sticks_1", "sticks_2", "sticks_3", "sticks_4"},
      {"bowl", "pipe"},
      {"plank_1", "plank_2", "plank_3", "plank_4"},
      {"threefeet", "stand", "cubs"},
      {"unicycle", "cartwheel"}};
  // clang-format on

  const std::vector<TalkPart> talk_1 = Talk({"talk_acrobats_12", "talk_acrobats_14", "talk_acrobats_16"});
  const std::vector<TalkPart> talk_2 = Talk({"talk_ringmaster_acrobats"});
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<AcrobatsGym>();
}

}  // namespace scenes::acrobats_gym
