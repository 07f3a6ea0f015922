// Rada the tamer's trailer on the last day: her carved and painted animals on every shelf, the bunk and the
// sill, a pendulum clock ticking on the wall and a sliding door to the wardrobe. Vera searches for the
// animal figures; two of them can only be had with the door shut: the little monkey that hangs on its
// handle (a touch on it while the door stands open slides the door shut) and the lion on the wall that the
// open door hides. The search gives the combination key to the animals' kitchen.

#include "stage/scene.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modes/game_i_spy.h"
#include "modes/game_obstacle.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::tamers_trailer {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "tamers_trailer";
constexpr std::string_view kReward = "combination_key";
constexpr std::string_view kDoorSound = "sfx/tamers_trailer/door_sliding";
constexpr std::string_view kClockSound = "sfx/tamers_trailer/clock";

constexpr std::string_view kDoor = "door";
constexpr std::string_view kDoorSelection = "door_selection";
constexpr std::string_view kDoorBlock = "door_obstacle";
constexpr std::string_view kMonkey = "monkey_1";
constexpr std::string_view kLion = "lion_3";
constexpr std::string_view kLionPeeking = "lion_3_part_1";
constexpr std::string_view kLionTail = "lion_3_part_2";
constexpr std::string_view kPendulum = "pendulum";
constexpr std::string_view kGreenery = "greenery";

// From shut to open the door slides this far along x.
constexpr float kDoorShift = -52;
// The pendulum hangs from a pivot this far above its picture's centre and swings by this many degrees
// either way, at this many radians a second: a beat a second, a swing there and back in two.
constexpr float kPendulumPivot = -32;
constexpr double kPendulumAmplitude = 2.5;
constexpr double kPendulumRate = 3.14;

// clang-format off
const std::vector<std::string> kItems = {
    "bear_1", "bear_2", "bear_3", "bear_4", "butterfly", "camel",
    "cat_1", "cat_2", "cat_3", "cat_4", "cat_5", "dog",
    "elephant_1", "elephant_2", "elephant_3", "elephant_4", "elephant_5", "fur_seal",
    "giraffe", "hare", "horse_1", "horse_2", "jaguar", "lion_1",
    "lion_2", "lion_3", "monkey_1", "monkey_2", "squirrel", "walrus",
    "zebra"};
// clang-format on

enum class DoorState { kNone = 0, kClosed = 1, kOpen = 2 };

class TamersTrailer final : public stage::Scene {
 public:
  TamersTrailer() : Scene({.name = std::string(kName), .abandoned = false, .transition = false}) {
    usefulitem = std::string(kReward);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    return stage::EndSceneItems();
  }

  void InitScene() override {
    // The search has registered nothing yet, so the lion counts as found: opening hides it and leaves
    // its peeking head as the layout shows it.
    tessel::HideItem(kLionTail);
    tessel::HideItem(kDoorSelection);
    OpenDoor(false);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gObstacle.AddItems({std::string(kGreenery)});

    tessel::SetReference(kPendulum, 0, kPendulumPivot);
    tessel::PlaySound(kClockSound, true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    tessel::SetAngle(kPendulum,
                     static_cast<float>(kPendulumAmplitude * std::sin(kPendulumRate * tessel::gTimer)));
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("TamerPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override {
    if (DoorClick(item)) return true;
    return stage::gSceneTasker.ProcessClick(item);
  }

 private:
  // True when the door has used the click.
  bool DoorClick(std::string_view item) {
    if (item == kDoorBlock) return true;
    if (item == kMonkey && door_ == DoorState::kOpen) {
      CloseDoor();
      return true;
    }
    if (item == kDoor) {
      if (door_ == DoorState::kOpen) {
        CloseDoor();
      } else {
        OpenDoor(true);
      }
    }
    return false;
  }

  static void SlideDoor(float dx) {
    for (std::string_view item : {kDoor, kDoorSelection, kMonkey}) tessel::ShiftPosition(item, dx, 0);
  }

  void OpenDoor(bool sound) {
    SlideDoor(kDoorShift);
    if (sound) tessel::PlaySound(kDoorSound);
    if (!modes::ISpyGame.IsPicked(kLion)) tessel::ShowItem(kLionPeeking);
    tessel::HideItem(kLion);
    door_ = DoorState::kOpen;
  }

  void CloseDoor() {
    SlideDoor(-kDoorShift);
    tessel::PlaySound(kDoorSound);
    if (!modes::ISpyGame.IsPicked(kLion)) {
      tessel::HideItem(kLionPeeking);
      tessel::ShowItem(kLion);
    }
    door_ = DoorState::kClosed;
  }

  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "tamers_trailer_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kReward));
    tasks::Story(list, "tamers_trailer_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  DoorState door_ = DoorState::kNone;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<TamersTrailer>();
}

}  // namespace scenes::tamers_trailer
