// The cooks' kitchen under the stands, on a show night in the circus's good days: the ovens warm, the
// cupboards and drawers full. Vera searches the kitchen and its nine cupboards and drawers and is given
// the frying pan; then the pantry door opens.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "modes/game_i_spy.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_switcher.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::kitchen {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "kitchen";
// The same name is registered with gPassage in InitScene and handed to the last task in
// CreateTaskList, so both must go on using this constant.
constexpr std::string_view kPassage = "passage_pantry";
// Used in three places that have to agree: the scene's usefulitem, the search task and the item
// added to the search itself. It is absent from kItems because SetUpSearch adds it separately.
constexpr std::string_view kReward = "frying_pan";
constexpr int kWindows = 9;
// Cupboards 1 to 5 swing open, 6 to 9 are drawers.
constexpr int kCupboards = 5;
// The wall cupboards move down out of the touch screen's top edge.
constexpr int kShifted = 4;
constexpr float kShiftY = 64;

constexpr stage::SoundFolder Sfx{kName};

// Takes n from 1 to kWindows, so Cabinet(3) is "cabinet_3". Create loads the layout group under
// this name and InitScene registers the window under it, which ties the two together.
std::string Cabinet(int n) {
  return "cabinet_" + std::to_string(n);
}

// clang-format off
const std::vector<std::string> kItems = {
    "chili_pepper", "chopper_knife", "chopsticks", "cinnamon", "corkscrew", "cutting_board",
    "grater", "griddle_pan", "kettle", "kitchen_brush", "kitchen_knife_1", "kitchen_knife_2",
    "ladle_1", "ladle_2", "ladle_3", "nutmeg", "oranges", "paper_bag",
    "ceramic_jar", "saucepan_1", "saucepan_2", "saucepan_3", "saucepan_4", "saucepan_5",
    "saucepan_6", "saucepan_7", "seasoning_set_2", "seasoning_set_3", "seasoning_set_4", "seasoning_set_5",
    "teapot_1", "teapot_2", "towel_1", "towel_2"};
// clang-format on

class Kitchen final : public stage::Scene {
 public:
  Kitchen() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    usefulitem = std::string(kReward);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // Sized before the loop because each pass indexes straight into its own slot; InitScene later
    // reads the same slots.
    cabinets_.resize(kWindows);
    for (int n = 1; n <= kWindows; ++n) {
      // Cupboard 4 is still shifted by 64, while 5 and the drawers get 0.
      const stage::SceneGroupOptions shift = {.shiftY = n <= kShifted ? kShiftY : 0};
      stage::AddSceneGroup(tessel::gScriptPath, Cabinet(n), cabinets_[n - 1], shift);
    }
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    for (int n = 1; n <= kWindows; ++n) ui::gWindowManager.AddWindow(Cabinet(n), cabinets_[n - 1]);
    // A second pass, so every window is already added when its sounds are attached. Number 5 opens
    // with "cabinet" and 6 with "drawer"; all nine share "door_close".
    for (int n = 1; n <= kWindows; ++n) {
      const std::string opening = n <= kCupboards ? "cabinet" : "drawer";
      // The opening name is captured by value: the local string is gone after this pass, long
      // before a window is opened.
      ui::gWindowManager.SetupWindow(Cabinet(n), {.onOpen = [opening] { tessel::PlaySound(Sfx(opening)); },
                                                  .onClose = [] { tessel::PlaySound(Sfx("door_close")); }});
    }
    ui::gWindowManager.Setup();

    modes::gPassage.Init();
    modes::gPassage.Add(kPassage);
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gSwitcher.Init();
    for (const char* oven : {"1", "2"}) {
      // For oven 1 this pairs "oven_1" with "oven_door_1_opened", with the same sound on both
      // sides.
      modes::gSwitcher.Add({.a = std::string("oven_") + oven,
                            .b = std::string("oven_door_") + oven + "_opened",
                            .sfxA = Sfx("oven_door"),
                            .sfxB = Sfx("oven_door")});
    }
    modes::gSwitcher.Setup();

    modes::gObstacle.AddItems({"flowers"});

    // The opened doors start out of sight, so both ovens are first seen shut.
    for (const char* hidden :
         {"oven_1_selection", "oven_2_selection", "oven_door_1_opened", "oven_door_2_opened"})
      tessel::HideItem(hidden);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  // The scene ends only through the pantry door.
  void OnSceneDone() override {}

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

 private:
  // Tasks are listed in playing order: intro, search, outro, then the passage. No callback to
  // OnSceneDone closes the list, since that method does nothing here.
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "kitchen_intro");
    // The setup goes in as a callable, so building the list does not itself start the search.
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kReward));
    tasks::Story(list, "kitchen_outro");
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({std::string(kReward)}, true);
    // The preferences are read when the search is set up, not when the task list is built.
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // Item names by window, counted from 0: Cabinet(n) owns slot n - 1. Create must run before
  // InitScene, which would otherwise index an empty vector.
  std::vector<std::vector<std::string>> cabinets_;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Kitchen>();
}

}  // namespace scenes::kitchen
