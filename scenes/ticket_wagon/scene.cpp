// The ticket wagon on the last day. Oskar the usher gapes at a visitor from
// outside; the cub has tipped his ticket basket, and Vera gathers the thirteen
// torn tickets, hands him the bundle and goes on to the souvenir wagon. The
// first paw prints of the cub are here.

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
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_p_spy.h"
#include "modes/game_passage.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/sequencer.h"

namespace scenes::ticket_wagon {
namespace {

using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;

// The one name behind the scene record, the sound folder, the music, the intro story and the
// completion call, so a change here moves all of them at once.
constexpr std::string_view kName = "ticket_wagon";
constexpr int kTickets = 13;

constexpr stage::SoundFolder Sfx{kName};

// Counts from 1 up to and including kTickets, giving "ticket_1" to "ticket_13". Init hands the
// same constant to the search as the count, so the number of names and the number to find cannot
// drift apart.
std::vector<std::string> Tickets() {
  std::vector<std::string> tickets;
  for (int n = 1; n <= kTickets; ++n) tickets.push_back("ticket_" + std::to_string(n));
  return tickets;
}

class TicketWagon final : public stage::Scene {
 public:
  // Both names are inherited members, so they are set in the body, before the scene is handed to
  // GameScene. CreateTaskList reads usefulitem later and relies on it being set by then.
  TicketWagon() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "usher";
    usefulitem = "tickets";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    // The five group vectors start empty and nothing else in the class fills them, so Create has
    // to run before InitScene passes them to the window manager.
    stage::AddSceneGroup(tessel::gScriptPath, "basket", basketGroup);
    stage::AddSceneGroup(tessel::gScriptPath, "window_1", window1Group);
    stage::AddSceneGroup(tessel::gScriptPath, "window_2", window2Group);
    stage::AddSceneGroup(tessel::gScriptPath, "window_3", window3Group);
    stage::AddSceneGroup(tessel::gScriptPath, "window_4", window4Group);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    // The frames run up to 6 and back down to 2. The 1 that starts the next round completes the
    // swing, so neither end frame shows twice in a row.
    PlayLoop("flag_ani", {.frames = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2}, .time = 120.0});
    PlayLoop("toy_balloons_1_ani", {.start = 1, .count = 29, .time = 160.0});
    // Same 29 frames as the first bunch but a time of 148 instead of 160, so the two bunches drift
    // out of step and do not bob as one.
    PlayLoop("toy_balloons_2_ani", {.start = 1, .count = 29, .time = 148.0});

    modes::gPassage.Init();
    modes::gPassage.Add("passage_souvenir_wagon");
    modes::gPassage.Setup();

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("basket", basketGroup);
    ui::gWindowManager.AddWindow("window_1", window1Group);
    ui::gWindowManager.AddWindow("window_2", window2Group);
    ui::gWindowManager.AddWindow("window_3", window3Group);
    ui::gWindowManager.AddWindow("window_4", window4Group);
    ui::gWindowManager.SetupWindow("basket", {.onOpen = [this] { BasketOpen(); },
                                              .onClose = [] { tessel::PlaySound(Sfx("basket_close")); }});
    for (const char* window : {"window_1", "window_2", "window_3", "window_4"})
      ui::gWindowManager.SetupWindow(window, {.onOpen = [] { tessel::PlaySound(Sfx("window_open")); },
                                              .onClose = [] { tessel::PlaySound(Sfx("window_close")); }});
    ui::gWindowManager.Setup();

    modes::gObstacle.AddItems({"bush_left", "bush_right"});

    // The names given here are the ones CreateTaskList uses for its two Interaction tasks; a name
    // changed in one place must change in the other.
    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Add("talk_2", talk_2);
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::gSDK::StrikeGFX("leaf_blow", {.window = "proxy_leaves", .x = 1024, .y = 300, .rotation = 90});
    tessel::PlayStream("ambients/summer", true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  // The leaf flutters up whenever it is clicked, and keeps fluttering.
  bool OnMouseClick(std::string_view item) override {
    // Handled before the tasker and reported as taken, so a click on the leaf never counts as a
    // click for the running task.
    if (item == "leaf_1_ani") {
      PlayLoop("leaf_1_ani", {.start = 1, .count = 29, .time = 40.0});
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  // The bundle handed to Oskar ends the speech that waits for it.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    // A use without a target ends here too, because an empty optional never equals "character".
    if (used != "tickets" || target != "character") return false;
    ui::gInventory.DropItem();
    // The bundle leaves the inventory before Next moves the talk on, since the waiting speech
    // tests the inventory through ReturnTickets.
    ui::gInventory.RemoveItem("tickets");
    modes::gInteraction.Next();
    return true;
  }

 private:
  // The order of the calls is the order of the story: intro, first talk, the prompt with its
  // sparkle, the ticket search, the second talk, then the way out.
  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::Interaction(tasks, "talk_1");
    stage::gTaskCreator::Callback(tasks, [this] {
      ui::gPrompting.Show("spoors");
      // In expert mode no sparkle starts and trash_gfx stays empty, which BasketOpen checks for.
      if (!state::gGameState.IsExpert())
        trash_gfx = tessel::gSDK::StrikeGFX("magic_dust", {.window = "basket", .x = 328, .y = 545});
      ui::gHint.Show(true);
    });
    // The search set-up is passed as a callback, so building the list does not run it.
    stage::gTaskCreator::PSpy(
        tasks, [this] { Init(); }, usefulitem);
    stage::gTaskCreator::Interaction(tasks, "talk_2");
    stage::gTaskCreator::Passage(tasks, "passage_souvenir_wagon");
    return tasks;
  }

  // The count search: the thirteen stubs, of the one kind "ticket".
  void Init() {
    modes::gPSpy.AddItemType("ticket", kTickets);
    modes::gPSpy.AddItems(tickets);
    modes::gPSpy.Setup();
  }

  // Once the basket has been opened the sparkle has done its job and never
  // returns.
  void BasketOpen() {
    // The handle is empty until the callback task has stored one, so opening the basket earlier,
    // or in expert mode, skips this call.
    if (!trash_gfx.empty()) ui::EnableGFXEffect(trash_gfx, false);
    tessel::PlaySound(Sfx("basket_open"));
  }

  // Static, so its plain address can stand in the talk_2 table, where it is the done test of the
  // "grab_tickets" speech.
  static bool ReturnTickets() { return ui::gInventory.GetItemIndex("tickets") == 0; }

  // A looping frame sequence of the item, named after it.
  static void PlayLoop(std::string_view item, tessel::SequenceDef sequence) {
    // The sequence is taken by value, so naming it here leaves the caller's definition alone.
    sequence.name = std::string(item);
    tessel::PlayAnimation(item, sequence);
  }

  std::vector<std::string> basketGroup, window1Group, window2Group, window3Group, window4Group;
  const std::vector<std::string> tickets = Tickets();
  std::string trash_gfx;

  std::vector<TalkPart> talk_1{{.person = "usher",
                                .say = {Speech{.phrase = "tw_usher_2_1", .ani = "Idle"},
                                        Speech{.phrase = "tw_usher_2_2", .ani = "Wonder"}}}};
  // The first speech carries the done test and holds the talk until the bundle is handed over; the
  // two after it have no test of their own.
  std::vector<TalkPart> talk_2{
      {.person = "usher",
       .say = {
           Speech{.phrase = "tw_usher_2_3", .ani = "Smile", .isDone = &ReturnTickets, .task = "grab_tickets"},
           Speech{.phrase = "tw_usher_2_4", .ani = "Smile"},
           Speech{.phrase = "tw_usher_2_5", .ani = "Sad"}}}};
};

}  // namespace

// The class is local to this source, so this function is the way to get one; the caller owns the
// scene.
std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<TicketWagon>();
}

}  // namespace scenes::ticket_wagon
