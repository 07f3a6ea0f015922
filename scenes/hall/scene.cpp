// The entrance hall on the circus's last day. The first visit: Brightwell greets Vera, she searches the
// hall and its two coin machines and is given the infrared goggles, he sends her back. The second visit,
// after the utility room: a story text, and the arch opens on the balloons under the dome.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_passage.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::hall {
namespace {

// InitScene registers this name with gPassage and BalloonTasks ends on it, so both uses have to
// name the same item.
constexpr std::string_view kPassage = "passage_flock_of_balloons";
constexpr std::string_view kGoggles = "infrared_goggles";

// The pool of 36 ordinary finds. The goggles are left out because SetUpSearch adds them in a call
// of their own. "cap" and "cat_2" are also paired by name in the gravity setup there, so renaming
// either means changing both places.
const std::vector<std::string> kItems = {
    "airplane",    "beads",          "bird",         "book",         "butterfly_1",
    "butterfly_2", "butterfly_3",    "cane",         "cap",          "cat_2",
    "cat_3",       "chicken",        "clover",       "cuban_rattle", "fire_sign",
    "flash_drive", "gambling_chips", "heart",        "hourglass",    "mask_1",
    "mask_3",      "mask_4",         "mobile_phone", "police_badge", "police_badge_2",
    "puppy",       "ship_in_bottle", "shoe_1",       "shoe_2",       "snail_1",
    "sunglasses",  "tape_recorder",  "tobacco_pipe", "tripod",       "umbrella_1",
    "umbrella_2"};

// A balloon on its string: it swings about a point that far below its centre.
struct Swing {
  // No two rows share both speed and amplitude, so no two toy balloons make the same movement.
  std::string_view item;
  double speed, amplitude;
  float pivot;
};
// The size is written out: a fifteenth row without raising it fails to compile, and a missing row
// leaves an entry with an empty name that both loops over the table would still visit.
constexpr std::array<Swing, 14> kToyBalloons = {{{"toy_balloon_4", 3.2, -5.2, 50},
                                                 {"toy_balloon_5", 3.1, 5.4, 50},
                                                 {"toy_balloon_6", 3.3, 4.8, 50},
                                                 {"toy_balloon_7", 2.2, 5.2, 50},
                                                 {"toy_balloon_8", 2.1, -5.4, 50},
                                                 {"toy_balloon_9", 2.3, -4.8, 50},
                                                 {"toy_balloon_10", 3, -5.1, 50},
                                                 {"toy_balloon_11", 2, 5.1, 50},
                                                 {"toy_balloon_12", 2.2, 2, 128},
                                                 {"toy_balloon_13", 2.4, -3, 87},
                                                 {"toy_balloon_14", 2.8, 2.5, 100},
                                                 {"toy_balloon_15", 2.1, -2.4, 128},
                                                 {"toy_balloon_16", 2.3, 3.2, 87},
                                                 {"toy_balloon_17", 2.6, -2.1, 82}}};
// Kept out of the table because it gets its pivot and its swing on the first visit only.
constexpr Swing kBigBalloon = {"balloon", 2.9, 1.5, 150};

// InitScene builds pose_1 to pose_4 from this count and OnMouseClick draws from the same range, so
// a changed count also needs matching frames in the clown's animation.
constexpr int kPoses = 4;
constexpr double kPoseFrameMs = 150;

// Reads the flag afresh on each call. The constructor, Create, InitScene and the balloon update
// all ask separately, so the flag has to stay the same while the scene lives; if it changed
// between Create and InitScene, the items loaded would belong to one visit and the tasks to the
// other.
bool SecondVisit() {
  return state::gGameState.Get<bool>("UtilityRoomPass");
}

modes::Speech Line(std::string phrase, std::string pose) {
  return {.phrase = std::move(phrase), .ani = std::move(pose)};
}

// Create has to run before InitScene on the first visit: it passes the two coin machine lists to
// AddSceneGroup, and InitScene then hands them to the window manager. After that ProcessScene
// moves the balloons and advances the task list, which carries the story.
class Hall final : public stage::Scene {
 public:
  Hall() : Scene({.name = "hall", .abandoned = false, .transition = SecondVisit()}) {
    // Both members are set before GameScene receives the scene, so they are already in place when
    // it runs.
    character = "ringmaster";
    usefulitem = std::string(kGoggles);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    if (!SecondVisit()) {
      stage::AddSceneGroup(tessel::gScriptPath, "coin_machine_1", coin_machine_1,
                           {.shiftX = -20, .shiftY = -52});
      stage::AddSceneGroup(tessel::gScriptPath, "coin_machine_2", coin_machine_2,
                           {.shiftX = 24, .shiftY = -52});
    }
    return stage::EndSceneItems();
  }

  // Each mode is filled between its own Init and Setup, and all of this comes before the task
  // list, whose steps refer to the passages and talks by name. The passage is registered on both
  // visits, though only BalloonTasks has a step for it.
  void InitScene() override {
    modes::gPassage.Init();
    modes::gPassage.Add(kPassage, {.scene = "flock_of_balloons"});
    modes::gPassage.Setup();

    // The coin machine groups are not loaded on this visit and no windows are made for them, so
    // the items that select them are hidden.
    if (SecondVisit()) {
      for (std::string_view item : {"coin_machine_1_selection", "coin_machine_2_selection", "fountain"})
        tessel::HideItem(item);
    } else {
      ui::gWindowManager.Init();
      ui::gWindowManager.AddWindow("coin_machine_1", coin_machine_1);
      ui::gWindowManager.AddWindow("coin_machine_2", coin_machine_2);
      ui::gWindowManager.Setup();

      modes::gInteraction.Init();
      // The keys "talk_1" and "talk_2" are the ones GreetingTasks asks for.
      modes::gInteraction.Add(
          "talk_1", {{.person = "ringmaster",
                      .say = {Line("hall_ringmaster_1", "Smile"), Line("hall_ringmaster_2", "Idle"),
                              Line("hall_ringmaster_3", "Sad"), Line("hall_ringmaster_4", "Solicitous")}}});
      modes::gInteraction.Add(
          "talk_2", {{.person = "ringmaster",
                      .say = {Line("hall_ringmaster_5", "Solicitous"), Line("hall_ringmaster_6", "Idle")}}});
      modes::gInteraction.Setup();

      tessel::SetReference(kBigBalloon.item, 0, kBigBalloon.pivot);
    }

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(SecondVisit() ? BalloonTasks() : GreetingTasks());
    stage::gSceneTasker.Setup();

    // Each pose alternates the shared frame 1 with a frame of its own: pose_1 uses frames 1 and 2,
    // pose_4 uses 1 and 5.
    for (int n = 1; n <= kPoses; ++n)
      tessel::gSequencer.addSequence(
          {.name = "pose_" + std::to_string(n), .frames = {1, n + 1}, .time = kPoseFrameMs, .loopCount = 0});

    // Waving is given only speed and amplitude, so the pivot has to be set on the item itself
    // beforehand.
    for (const Swing& swing : kToyBalloons) tessel::SetReference(swing.item, 0, swing.pivot);

    stage::PlaySceneMusic("hall");
  }

  void ProcessScene() override {
    UpdateBallons();
    stage::gSceneTasker.Process();
  }

  // Reached through the callback that closes GreetingTasks; BalloonTasks has no such step and ends
  // on its passage. The flag is stored before SceneComplete, so whatever follows completion
  // already finds it set.
  void OnSceneDone() override {
    state::gGameState.Set("HallPass", true);
    stage::SceneComplete("hall");
  }

  // The pose is an extra: the click still goes on to the tasker, whose answer is returned.
  // RandomInteger counts from 1, so the draw of 1 to 4 matches the sequence names.
  bool OnMouseClick(std::string_view item) override {
    if (item == "bilbo_controls")
      tessel::PlayAnimation("clown_ani", "pose_" + std::to_string(tessel::RandomInteger(kPoses)));
    return stage::gSceneTasker.ProcessClick(item);
  }

 private:
  // The steps are added in play order. The last one captures this, so the list must not outlive
  // the scene.
  std::vector<stage::TaskRecord> GreetingTasks() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, "hall_intro");
    stage::gTaskCreator::Interaction(tasks, "talk_1");
    // The setup is passed as a function, so building the list does not yet touch the search or the
    // gravity; the cap and cat are paired when the search is set up.
    stage::gTaskCreator::ISpy(
        tasks, [] { SetUpSearch(); }, std::string(kGoggles));
    stage::gTaskCreator::Interaction(tasks, "talk_2");
    stage::gTaskCreator::Story(tasks, "hall_outro");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  static std::vector<stage::TaskRecord> BalloonTasks() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, "hall_balloons");
    stage::gTaskCreator::Passage(tasks, std::string(kPassage));
    return tasks;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems({std::string(kGoggles)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
    // The cap sits on the lying cat: it drops to the ottoman when the cat is taken.
    modes::gGravity.Init();
    modes::gGravity.Add("cat_2", {.hold = "cap", .x = 0, .y = 96});
    modes::gGravity.Setup();
  }

  // Called on every ProcessScene, whichever task is running. The big balloon is skipped on the
  // second visit, matching InitScene, which gives it no pivot then.
  static void UpdateBallons() {
    for (const Swing& swing : kToyBalloons)
      ui::gSceneAnimaction::Waving(swing.item, swing.speed, swing.amplitude);
    if (!SecondVisit())
      ui::gSceneAnimaction::Waving(kBigBalloon.item, kBigBalloon.speed, kBigBalloon.amplitude);
  }

  // Stay empty on the second visit, when neither Create nor InitScene uses them.
  std::vector<std::string> coin_machine_1, coin_machine_2;
};

}  // namespace

// Hall is local to this file, so callers hold it as a plain stage::Scene. Every call builds a new
// one, and its transition setting is fixed by the flag at that moment.
std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Hall>();
}

}  // namespace scenes::hall
