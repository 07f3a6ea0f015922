// The lost-and-found office behind the coatroom, on the last day: shelves and glass cabinets of everything
// the audiences and the artists ever left behind. Vera searches the office, its two cabinets, the file
// cabinet and the desk, and is given the night-vision goggles, the second eye the fountain needs.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_contour.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_switcher.h"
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
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::lost_and_found {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "lost_and_found";
constexpr std::string_view kGoggles = "nightvision_goggles";

// Everything the search may ask for; the goggles are added apart, as the word every search holds.
// clang-format off
const std::vector<std::string> kItems = {
    "arrow", "ivory", "bracelet", "scissors", "starfish", "passport_2",
    "passport", "wallet", "camera_1", "camera_2", "basketball_ball_1", "handbag_1",
    "handbag_2", "handbag_3", "handbag_4", "hat_1", "hat_2", "hat_3",
    "glove_1", "glove_2", "lizard_1", "lizard_2", "notepad_1", "notepad_2",
    "baseball_ball_1", "tennis_ball_2", "pump", "violin", "stereo_glasses", "toy_cat",
    "skein_1", "skein_2", "skein_3", "skein_4", "paper_bag_1", "paper_bag_2",
    "paper_bag_3", "gas_mask", "dress", "microphone", "binocular", "toy_bear_1",
    "toy_bear_2", "book", "fan", "doll", "sock_1", "sock_2",
    "sock_3", "hoody", "icebreaker", "mask", "toy_clown", "backpack",
    "toy_horse_1", "toy_horse_2", "record_1", "record_2", "record_3", "record_4",
    "piano_1", "piano_2", "ping_pong_ball", "toy_balloon_dog", "toy_car_1", "toy_car_2",
    "wheel", "toy_bunny_1", "toy_bunny_2", "toy_bunny_3", "toy_bunny_4", "candles_2",
    "candles_3", "candles_5", "candles_6", "candles_7", "candles_8", "candles_9"};
// clang-format on

// The three eyes for the fountain. Only the goggles are found here; the lamp and the infrared goggles
// belong to the coatroom and the hall, and stay hidden with all three outlines.
const std::vector<std::string> kContours = {"uv_lamp", std::string(kGoggles), "infrared_goggles"};

constexpr std::array<std::string_view, 3> kGlassDoors = {"glass_1", "glass_2", "glass_3"};

std::string Opened(std::string_view door) {
  return std::string(door) + "_opened";
}

// A balloon on its string sways about the string's end, that far below the balloon's centre.
struct Swing {
  std::string_view item;
  double speed, amplitude;
  float pivot;
};
constexpr std::array<Swing, 4> kToyBalloons = {{{"toy_balloon_1", 2.3, -1.3, 125},
                                                {"toy_balloon_2", 2, 1.1, 128},
                                                {"toy_balloon_3", 2.1, -1.4, 128},
                                                {"toy_balloon_4", 2.8, 1.2, 110}}};

class LostAndFound final : public stage::Scene {
 public:
  LostAndFound() : Scene({.name = std::string(kName), .abandoned = false, .transition = false}) {
    usefulitem = std::string(kGoggles);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "container_1", container_1);
    stage::AddSceneGroup(tessel::gScriptPath, "container_2", container_2);
    stage::AddSceneGroup(tessel::gScriptPath, "file_cabinet", file_cabinet, {.shiftX = 32});
    stage::AddSceneGroup(tessel::gScriptPath, "table", table);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gContour.Init();
    modes::gContour.AddItems(kContours);
    modes::gContour.Setup();
    modes::gContour.Enable(false);
    tessel::ShowItem(kGoggles);

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("container_1", container_1);
    ui::gWindowManager.AddWindow("container_2", container_2);
    ui::gWindowManager.AddWindow("file_cabinet", file_cabinet);
    ui::gWindowManager.AddWindow("table", table);
    ui::gWindowManager.SetupWindow("file_cabinet", {.onOpen = [] { FileCabinetOpen(); }});
    ui::gWindowManager.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // Every door starts closed. Its open state is hidden by visibility alone, as the switcher shows and
    // hides: hidden as an item (transparent too), it would stay invisible when the door is opened.
    for (std::string_view door : kGlassDoors) tessel::EnableWindow(Opened(door), false);
    for (const Swing& swing : kToyBalloons) tessel::SetReference(swing.item, 0, swing.pivot);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    for (const Swing& swing : kToyBalloons)
      ui::gSceneAnimaction::Waving(swing.item, swing.speed, swing.amplitude);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("LostFoundPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::StoryIntro(list, std::string(kName));
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kGoggles));
    tasks::Story(list, "lost_and_found_outro");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // Runs when the search starts: the doors, the words, and the two things that rest on a findable.
  static void SetUpSearch() {
    modes::gSwitcher.Init();
    for (std::string_view door : kGlassDoors)
      modes::gSwitcher.Add({.a = std::string(door), .b = Opened(door)});
    modes::gSwitcher.Setup();

    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({std::string(kGoggles)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);

    // The bow lies on the toy cat's back and the baseball in the toy car's seat: each drops when its
    // holder is taken.
    modes::gGravity.Init();
    modes::gGravity.Add("toy_cat", {.hold = "bowknot_2", .x = 0, .y = 64});
    modes::gGravity.Add("toy_car_1", {.hold = "baseball_ball_1", .x = 0, .y = 35});
    modes::gGravity.Setup();
  }

  static void FileCabinetOpen() { tessel::PlaySound("sfx/lost_and_found/file_cabinet_open"); }

  std::vector<std::string> container_1, container_2, file_cabinet, table;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<LostAndFound>();
}

}  // namespace scenes::lost_and_found
