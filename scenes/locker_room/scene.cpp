// The performers' locker room on the circus's last day. Oskar spends his break here; Vera searches the
// room and its nine lockers and is given the keys to the utility room. The keys open its door, Oskar
// speaks once more, and the way through the door is open. A dartboard hangs across two of the lockers
// for anyone who fancies three throws.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::locker_room {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "locker_room";
constexpr std::string_view kKeys = "locker_room_keys";
constexpr std::string_view kDoor = "utility_room_door";
constexpr std::string_view kDoorSelection = "utility_room_door_selection";
constexpr std::string_view kPassage = "passage_utility_room";
constexpr int kLockers = 9;
constexpr int kDarts = 3;
// The door fades out this long, and the way through counts as open once it has.
constexpr double kDoorFadeSeconds = 0.5;
// The board holds the third dart this long before it drops.
constexpr double kBoardFallSeconds = 1;

constexpr stage::SoundFolder Sfx{kName};

std::string Locker(int n) {
  return "locker_" + std::to_string(n);
}

// clang-format off
const std::vector<std::string> kItems = {
    "baseball_glove", "boat_steering_wheel", "brush", "cake", "cane", "coconut_1",
    "coconut_2", "coffee_maker", "cup", "compact_discs", "doughnuts", "fire_extinguisher",
    "fireman_hat", "gas_mask", "hat_1", "ice_skates", "jogging_shoes", "jump_rope",
    "keyboard", "knife", "medal_2", "medal_3", "microphone", "mobile_phone",
    "mouse", "playing_cards", "rope", "shoes_1", "shoes_2", "shoes_3",
    "shoes_4", "shoes_5", "slipper", "spyglass", "boombox_2", "taxi_sign",
    "tv_set", "tire"};

// What lies in each locker, locker_1 first.
const std::vector<std::vector<std::string>> kLockerItems = {
    {"compact_discs_2", "notepad", "office_accessories", "scissors", "stapler"},
    {"bolts", "combination_lock", "hammer", "ignition_plug", "shower_head", "spring"},
    {"flipper_1", "flipper_2", "seashell_1", "seashell_2", "slipper_2", "snowboard"},
    {"boombox", "flowers", "vase", "wineglass_1", "wineglass_2"},
    {"cake_1", "cake_2", "chemistry_set", "spoon", "thermos_1"},
    {"lamp", "sewing_machine", "thermos_2", "thread"},
    {"drinking_glass", "gambling_chips", "karrimat", "playing_cards_1", "playing_cards_2"},
    {"airplane", "award_1", "award_2", "pot_of_gold", "shaver"},
    {"badminton_birdie", "baseball_bat", "bowling_ball", "compass", "dumbbell", "football", "racket"}};
// clang-format on

// Things that rest on a findable and drop by the offset when it is taken.
struct HeldPair {
  std::string_view picked;
  std::string_view moves;
  float x, y;
};
constexpr HeldPair kHeldPairs[] = {{"fire_extinguisher", "watch", 0, 60},
                                   {"spring", "shower_head", 0, 77},
                                   {"pot_of_gold", "airplane", 0, 70},
                                   {"thermos_1", "cake_2", 0, 117},
                                   {"vase", "flowers", 0, 50},
                                   {"snowboard", "seashell_1", 0, 140},
                                   {"office_accessories", "scissors", 0, 12},
                                   {"boombox", "umbrella_2", 0, 30},
                                   {"bowling_ball", "badminton_birdie", -15, 90},
                                   {"coconut_1", "hat_1", 0, 16},
                                   {"dumbbell", "racket", -3, 28},
                                   {"dumbbell", "football", 0, 28},
                                   {"rope", "cake", 0, 45}};

modes::Speech Line(std::string phrase) {
  return {.phrase = std::move(phrase)};
}

class LockerRoom final : public stage::Scene {
 public:
  LockerRoom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "usher";
    usefulitem = std::string(kKeys);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    lockers_.resize(kLockers);
    for (int n = 1; n <= kLockers; ++n) {
      // On a touch screen the close-ups move up out of the panel's way; the first one also rightwards.
      const stage::SceneGroupOptions shift = {.shiftX = n == 1 ? 28.f : 0.f, .shiftY = -48};
      stage::AddSceneGroup(tessel::gScriptPath, Locker(n), lockers_[n - 1], shift);
    }
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    for (int n = 1; n <= kLockers; ++n) ui::gWindowManager.AddWindow(Locker(n), lockers_[n - 1]);
    for (int n = 1; n <= kLockers; ++n)
      ui::gWindowManager.SetupWindow(Locker(n), {.onOpen = LockerSound, .onClose = LockerSound});
    ui::gWindowManager.Setup();

    modes::gInteraction.Init();
    modes::gInteraction.Add(
        "talk_1", {{.person = "usher", .say = {Line("lr_usher_1"), Line("lr_usher_2"), Line("lr_usher_3")}}});
    modes::gInteraction.Add("talk_2", {{.person = "usher", .say = {Line("lr_usher_4")}}});
    modes::gInteraction.Setup();

    modes::gPassage.Init();
    modes::gPassage.Add(kPassage, {.scene = "utility_room"});
    modes::gPassage.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gObstacle.AddItems({"bush_1", "bush_2"});

    modes::gGravity.Init();
    for (const HeldPair& pair : kHeldPairs)
      modes::gGravity.Add(std::string(pair.picked),
                          {.hold = std::string(pair.moves), .x = pair.x, .y = pair.y});
    modes::gGravity.Setup();

    tessel::HideItem(kDoorSelection);
    for (std::string_view item : {"darts_on_floor", "dart_1", "dart_2", "dart_3"}) tessel::HideItem(item);

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  // The scene ends only by the utility room's door.
  void OnSceneDone() override {}

  bool OnMouseClick(std::string_view item) override {
    if (item == "darts") {
      ThrowDart();
      return true;
    }
    // Only reached once the lockers no longer open: before that their close-ups take the click.
    if ((item == Locker(6) || item == Locker(7)) && dart_ < kDarts) ui::gPrompting.Show("locker_darts");
    return stage::gSceneTasker.ProcessClick(item);
  }

  // Only the keys, and only on the door; anything else stays in hand without a word.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used != kKeys || target != kDoor) return false;
    tessel::HideItem(kDoorSelection);
    modes::gQuest.TakeAwayItem(kKeys);
    tessel::gEffects::FadeOut(kDoor, kDoorFadeSeconds);
    tessel::DelayedExec(kDoorFadeSeconds, [this] { utility_room_opened_ = true; });
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item != kDoor || ui::gInventory.itemUsable() != kKeys) return false;
    tessel::ShowItem(kDoorSelection);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (item != kDoor) return false;
    tessel::HideItem(kDoorSelection);
    return true;
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "locker_room_intro");
    tasks::Interaction(list, "talk_1");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kKeys));
    tasks::Add(list, {.name = "open_utility_room",
                      .onStart =
                          [] {
                            stage::EnableEventListen(kDoor, true);
                            UndetectLockers();
                            // The one thing left to do is the door: the hint shows it.
                            ui::gHint.Set([] { ui::HintItemEffect(kDoor); });
                          },
                      .isDone = [this] { return utility_room_opened_; }});
    tasks::Interaction(list, "talk_2");
    tasks::Passage(list, std::string(kPassage));
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    for (const std::vector<std::string>& items : kLockerItems) modes::ISpyGame.AddItems(items);
    modes::ISpyGame.AddItems({std::string(kKeys)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  static void UndetectLockers() {
    for (int n = 1; n <= kLockers; ++n) ui::gWindowManager.UndetectWindow(Locker(n), true);
  }

  static void LockerSound() { tessel::PlaySound(Sfx("locker_open")); }

  // Each throw lands a dart in the board; the third knocks the board off its nail a moment later.
  void ThrowDart() {
    if (dart_ >= kDarts) return;
    ++dart_;
    const std::string n = std::to_string(dart_);
    tessel::ShowItem("dart_" + n);
    tessel::HideItem("dart_table_" + n);
    tessel::PlaySound(Sfx("darts_" + n));
    if (dart_ < kDarts) return;
    tessel::DelayedExec(kBoardFallSeconds, [] {
      for (std::string_view item : {"darts", "dart_1", "dart_2", "dart_3"}) tessel::HideItem(item);
      tessel::ShowItem("darts_on_floor");
      tessel::PlaySound(Sfx("darts_fall"));
    });
  }

  std::vector<std::vector<std::string>> lockers_;
  bool utility_room_opened_ = false;
  int dart_ = 0;  // darts thrown
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<LockerRoom>();
}

}  // namespace scenes::locker_room
