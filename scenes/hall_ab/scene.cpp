// The abandoned entrance hall, the hub of the first act. Each visit opens one way on: the first time the
// six letters of the fortune teller's sign are gathered and her alcove opens; later a story text and the
// door of the next wing, chosen by how far the story has come.

#include "stage/scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/scene_animaction.h"
#include "modes/game_passage.h"
#include "modes/game_quest.h"
#include "scenes/hall_ab/hub_route.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::hall_ab {
namespace {

// One list serves four uses: the quest's items, the letters hidden on later visits, the filter on
// clicks and the total that ends the search.
const std::vector<std::string> kLetters = {"letter_1", "letter_2", "letter_3",
                                           "letter_4", "letter_5", "letter_6"};
// All five are registered on every visit, but only the one named by the visit gets a task. Any
// passage VisitOf can return has to be listed here.
const std::vector<std::string> kPassages = {"passage_fortune_teller_ab", "passage_locker_room_ab",
                                            "passage_coatroom_ab", "passage_fountain_ab", "passage_the_ring"};

// Reads the saved flags in one place, so that VisitOf depends on nothing but its argument.
HubVisit ThisVisit() {
  return VisitOf({.fortuneTellerAbandoned = state::gGameState.Get<bool>("FortuneTellerAbandonedPass"),
                  .coatroomAbandoned = state::gGameState.Get<bool>("CoatroomAbandonedPass"),
                  .fortuneTeller = state::gGameState.Get<bool>("FortuneTellerPass")});
}

// The mist breathes, the moonbeams come and go: alpha = lerp(min, max, sin(speed t + phase) / 2 + 0.5).
struct Breath {
  std::string_view item;
  // min and max are simply the two ends of the blend, and min may be the larger. For fog_1, a sine
  // of 0 gives lerp(1, 0.5, 0.5) = 0.75; a sine of 1 gives 0.5.
  double speed, min, max, phase;
};
constexpr double kBreathScale = 0.5 / tessel::MC_PI;
constexpr Breath kBreaths[] = {{"fog_1", 4.5 * kBreathScale, 1, 0.5, 0},
                               {"light_1", 3.5 * kBreathScale, 1, 0.1, 0},
                               {"light_2", 3.5 * kBreathScale, 1, 0.1, 1.4}};

constexpr double kFirstCreak = 5;

class HallAb final : public stage::Scene {
 public:
  HallAb() : Scene({.name = "hall_ab", .abandoned = true, .transition = true}) { stage::GameScene(*this); }

  void InitScene() override {
    // Has to come first: CreateTaskList and the hiding of the letters below both read visit_,
    // which until now holds empty names and no letter search.
    visit_ = ThisVisit();
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    modes::gQuest.Init();
    modes::gQuest.AddItems(kLetters);
    // Letter clicks reach the counter through this callback, not through the task. It captures
    // this, so the scene must outlive the quest's use of it.
    modes::gQuest.Setup({.onClick = [this](std::string_view item) { OnLetterClick(item); }});

    modes::gPassage.Init();
    for (const std::string& passage : kPassages) modes::gPassage.Add(passage);
    modes::gPassage.Setup();

    tessel::HideItem("puddle");
    // The letters are registered with the quest on every visit, so on later ones they are hidden
    // here to leave nothing to gather.
    if (!visit_.letters)
      for (const std::string& letter : kLetters) tessel::HideItem(letter);

    stage::PlaySceneMusic("hall_ab");
    tessel::PlayStream("ambients/abandoned_wind", true);

    tessel::gSDK::StrikeGFX("dust_hall", {.window = "proxy_interface", .x = 512, .y = 384});
    tessel::gSDK::StrikeGFX("ray_volume", {.window = "proxy_interface", .x = 512, .y = 256});
    tessel::gSDK::StrikeGFX("fog_climbing", {.window = "fog_1", .x = 512, .y = 768});
  }

  void ProcessScene() override {
    Update();
    stage::gSceneTasker.Process();
  }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // No step of the hub ends the scene: it is left by a passage only.
  void OnSceneDone() override { stage::SceneComplete("hall_ab"); }

 private:
  // The passage step is added last in both branches, so the way on comes only after the letters or
  // the story text.
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    if (visit_.letters) {
      stage::gTaskCreator::StoryIntro(tasks, "hall_ab");
      stage::gTaskCreator::Add(tasks, FindLetters());
    } else {
      stage::gTaskCreator::Story(tasks, visit_.story);
    }
    stage::gTaskCreator::Passage(tasks, visit_.passage);
    return tasks;
  }

  // The task only watches: isDone compares the count that OnLetterClick raises with the six
  // letters, and onClick returns false because it handles no click itself. The hint is handed to
  // the quest when the step starts.
  stage::TaskRecord FindLetters() {
    return {.name = "find_letters",
            .onStart = [] { ui::gHint.Set([] { modes::gQuest.Hint(); }); },
            .isDone = [this] { return pickedLetters == static_cast<int>(kLetters.size()); },
            .onEnd = [] { tessel::PlaySound("sfx/mysterious"); },
            .onClick = [](std::string_view) { return false; }};
  }

  void OnLetterClick(std::string_view item) {
    // Only names from kLetters count, so a click on some other item cannot bring the search nearer
    // its end.
    if (std::ranges::find(kLetters, item) != kLetters.end()) ++pickedLetters;
  }

  void Update() {
    for (const Breath& breath : kBreaths)
      ui::gSceneAnimaction::WavingTransparency(breath.item, breath.speed, breath.min, breath.max,
                                               breath.phase);
    // Adds up frame times and plays a creak once the sum passes the interval. The first comes
    // after 5 seconds; then a draw of 1 sets a wait of 10 and a draw of 6 a wait of 15. The sum
    // restarts from 0, so any overshoot is dropped.
    sinceCreak_ += tessel::gDeltaTime;
    if (sinceCreak_ > creakInterval_) {
      tessel::PlaySound("ambients/strange_creak_" + std::to_string(tessel::RandomInteger(4)));
      creakInterval_ = 9 + tessel::RandomInteger(6);  // 10..15 whole seconds
      sinceCreak_ = 0;
    }
  }

  HubVisit visit_;  // chosen once, when the task list is built
  // Starts at 0 with each new scene object; nothing here stores it in the game state.
  int pickedLetters = 0;
  double sinceCreak_ = 0;
  double creakInterval_ = kFirstCreak;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<HallAb>();
}

}  // namespace scenes::hall_ab
