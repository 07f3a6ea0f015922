// Under the ring's stands on the last day: sunlight falls in rays through the gaps between the seats onto
// everything the audience has dropped through them over the years. Vera searches the dust for it and finds
// Rada's padded play mitten, which Comet dragged down here. A mouse runs from its hole to its ball and back,
// one click each way.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"

namespace scenes::under_seats {
namespace {

constexpr std::string_view kName = "under_seats";

const std::vector<std::string> kItems = {
    "bank_note_1", "bank_note_2",    "beads",          "bird",         "book",         "bowknot",
    "crescent",    "mobile_phone_1", "mobile_phone_2", "cube_1",       "elephant",     "fan_1",
    "fan_2",       "flower_1",       "flower_2",       "flower_3",     "glove_1",      "glove_2",
    "hand_mirror", "hanger_1",       "hanger_2",       "knitting_hat", "birthday_cap", "hat_3",
    "keys_1",      "keys_2",         "keys_3",         "keys_4",       "lipstick",     "mask_1",
    "necklace_1",  "notebook_1",     "oakum_1",        "oakum_2",      "oakum_3",      "camera_1",
    "scarf",       "sunglasses_1",   "sunglasses_2",   "tin_can_1",    "tin_can_2",    "tin_can_3",
    "tin_can_4",   "toy_bear",       "train",          "umbrella_1",   "umbrella_2",   "watch"};

// The mouse's run between its hole and its ball, each way.
constexpr double kRunSeconds = 2;
constexpr float kRunX = 710, kRunY = 20;

// Each ray's alpha = lerp(0.1, 1, sin(t n / (4 * 2pi) + p) / 2 + 1/2): periods of 13 to 23 s.
struct Ray {
  double n, p;
};
constexpr std::array<Ray, 15> kRays = {{{6.78, 3.02},
                                        {11.8, 5.83},
                                        {11.2, 5.16},
                                        {8.58, 6.01},
                                        {9.24, 4.61},
                                        {10.7, 1.77},
                                        {12, 0.46},
                                        {10.3, 1.97},
                                        {8.1, 5.58},
                                        {9.31, 3.45},
                                        {8.39, 4.65},
                                        {10.3, 8.31},
                                        {7.56, 3.98},
                                        {9.24, 5.61},
                                        {8.31, 1.11}}};
constexpr double kRayMin = 0.1, kRayMax = 1;

class UnderSeats final : public stage::Scene {
 public:
  UnderSeats() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    usefulitem = "mitten";
    stage::GameScene(*this);
  }

  void InitScene() override {
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // Two flowers stand in tins and drop to the ground when their tin is taken.
    modes::gGravity.Add("tin_can_2", {.hold = "flower_3", .x = 7, .y = 38});
    modes::gGravity.Add("tin_can_1", {.hold = "flower_2", .x = 0, .y = 36});
    modes::gGravity.Setup();

    tessel::gSDK::StrikeGFX("dust_scene", {.window = "proxy_interface", .x = 512, .y = 384});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    for (std::size_t k = 0; k < kRays.size(); ++k)
      ui::gSceneAnimaction::WavingTransparency(
          "ray_" + std::to_string(k + 1), kRays[k].n / (4 * tessel::MC_2PI), kRayMin, kRayMax, kRays[k].p);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(std::string(kName)); }

  bool OnMouseClick(std::string_view item) override {
    MousePlay(item);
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
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  void Init() const {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({usefulitem}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // The hole sends the mouse out to the ball only while it sits at home; the ball sends it back only once
  // it has arrived. Each runner is back at its resting place the moment its run ends.
  void MousePlay(std::string_view item) {
    if (item == "mousehole" && mouse_) {
      mouse_ = false;
      tessel::gEffects::Move("mouse", kRunSeconds, kRunX, kRunY, nullptr, [this] {
        mouse_ball_ = true;
        tessel::ShiftPosition("mouse", -kRunX, -kRunY);
      });
    } else if (item == "ball_2" && mouse_ball_) {
      mouse_ball_ = false;
      tessel::gEffects::Move("mouse_reverse", kRunSeconds, -kRunX, -kRunY, nullptr, [this] {
        mouse_ = true;
        tessel::ShiftPosition("mouse_reverse", kRunX, kRunY);
      });
    }
  }

  bool mouse_ = true;        // at its hole, ready to run to the ball
  bool mouse_ball_ = false;  // at the ball, ready to run home
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<UnderSeats>();
}

}  // namespace scenes::under_seats
