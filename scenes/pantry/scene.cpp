// The cooks' pantry off the kitchen, on the last day of the good years: shelves of jars and sacks, the
// refrigerator humming in the corner and a chest of five drawers. Vera gathers what Rada needs for
// Comet's supper; the first time the big refrigerator door swings open, an egg rolls out and breaks.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_cursor.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_i_spy.h"
#include "modes/game_switcher.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::pantry {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "pantry";
constexpr std::string_view kReward = "food_ingredients";
constexpr std::string_view kFridge = "refrigerator";
constexpr std::string_view kEgg = "broken_egg";
constexpr int kDrawers = 5;
// On a touch screen the drawers move right, clear of the panel; the lowest one also moves up.
constexpr float kDrawerShiftX = 30;
constexpr float kLowDrawerShiftY = -70;

constexpr stage::SoundFolder Sfx{kName};

std::string Drawer(int n) {
  return "drawer_" + std::to_string(n);
}

// clang-format off
const std::vector<std::string> kItems = {
    "apple_1", "apple_2", "apple_3", "apple_4", "apple_5", "blender", "bread", "cabbage", "cantaloupe",
    "carrots", "coconut", "cookie_jar", "cucumbers", "grapes_1", "grapes_2", "honey", "lemon_1", "lemon_2",
    "oranges", "paper_bag_1", "paper_bag_2", "peach", "pear", "pineapple", "pomegranate", "pot",
    "potatoes", "raspberry", "spice_jar_1", "spice_jar_2", "spice_jar_3", "spice_jar_4", "spice_jar_5",
    "spice_jar_6", "spice_jar_7", "spice_jar_8", "sugar_bowl", "tomato_1", "tomato_2", "watermelon_1",
    "watermelon_2"};
// clang-format on
const std::vector<std::string> kObligatory = {"banana", "eggs", "cheese"};

class Pantry final : public stage::Scene {
 public:
  Pantry() : Scene({.name = std::string(kName), .abandoned = false}) {
    usefulitem = std::string(kReward);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kFridge, refrigerator_);
    drawers_.resize(kDrawers);
    for (int n = 1; n <= kDrawers; ++n) {
      const stage::SceneGroupOptions shift = {.shiftX = kDrawerShiftX,
                                              .shiftY = n == kDrawers ? kLowDrawerShiftY : 0};
      stage::AddSceneGroup(tessel::gScriptPath, Drawer(n), drawers_[n - 1], shift);
    }
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(std::string(kFridge), refrigerator_);
    for (int n = 1; n <= kDrawers; ++n) ui::gWindowManager.AddWindow(Drawer(n), drawers_[n - 1]);
    ui::gWindowManager.SetupWindow(
        kFridge, {.onOpen = [this] { OpenRefrigerator(); }, .onClose = [] { CloseRefrigerator(); }});
    ui::gWindowManager.SetupWindowCursors(kFridge, ui::gCursor.type.PICKUP);
    for (int n = 1; n <= kDrawers; ++n) {
      ui::gWindowManager.SetupWindow(Drawer(n), {.onOpen = [] { tessel::PlaySound(Sfx("drawer")); },
                                                 .onClose = [] { tessel::PlaySound(Sfx("drawer")); }});
    }
    ui::gWindowManager.Setup();

    // Which of the cellar door's two pictures shows first is the layout's stacking.
    modes::gSwitcher.Init();
    modes::gSwitcher.Add({.a = "cellar_door", .b = "cellar_door_opened"});
    modes::gSwitcher.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    for (const char* hidden : {"refrigerator_2_door_opened", "refrigerator_light_2"})
      tessel::HideItem(hidden);
    tessel::HideItem(kEgg);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "pantry_intro");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kReward));
    tasks::Story(list, "pantry_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::gSwitcher.Add({.a = "refrigerator_2_door",
                          .b = "refrigerator_2_door_opened",
                          .groupB = {"refrigerator_light_2"},
                          .sfxA = Sfx("refrigerator_small_door_open"),
                          .sfxB = Sfx("refrigerator_small_door_close")});
    modes::gSwitcher.Setup();
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kObligatory, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // The egg falls only the first time; while the close-up is open it lies over its dark backdrop.
  void OpenRefrigerator() {
    if (!egg_broke_) {
      egg_broke_ = true;
      tessel::ShowItem(kEgg);
      tessel::PlaySound(Sfx("egg_fall"));
    }
    tessel::SetInFront(kEgg, "refrigerator_shade");
    tessel::PlaySound(Sfx("refrigerator_large_door_open"));
  }

  static void CloseRefrigerator() {
    tessel::SetInFront(kEgg, "refrigerator_2_door");
    tessel::PlaySound(Sfx("refrigerator_large_door_close"));
  }

  std::vector<std::string> refrigerator_;
  std::vector<std::vector<std::string>> drawers_;
  bool egg_broke_ = false;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Pantry>();
}

}  // namespace scenes::pantry
