// The souvenir wagon on the last day. Vera searches the shelves of toys and treats, fits the valve to the
// gas cylinder (a bunch of toy balloons slips away to the big top), finds sugar, colour and corn, makes
// popcorn and candy floss in the two machines and eats them. Oskar remembers the cub begging for candy
// floss, and the day goes on to its memory.

#include "stage/scene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "interface/game_effects.h"
#include "interface/ingame_layout.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_p_spy.h"
#include "modes/game_quest.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::souvenir_wagon {
namespace {

using modes::gQuest;
using modes::QuestRelation;
using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;

constexpr std::string_view kName = "souvenir_wagon";
// The kettle's popcorn starts low and rises as it pops.
constexpr float kPopcornRise = 27;
// A switch-on of the bubble machine runs at most this long.
constexpr double kBubbleRunSeconds = 5;

constexpr stage::SoundFolder Sfx{kName};

// Swinging balloons on their strings: item, speed, full swing in degrees, pivot below the centre.
struct Swing {
  std::string_view item;
  double speed, amplitude;
  float pivot;
};
constexpr Swing kSwinging[] = {{"toy_balloon_13", 2.2, 5.2, 50},  {"toy_balloon_17", 2.1, -5.4, 50},
                               {"toy_balloon_15", 2.3, -4.8, 50}, {"toy_balloon_16", 2, 5.1, 50},
                               {"toy_balloon_14", 2.2, 2, 128},   {"toy_balloon_18", 2.4, -3, 87},
                               {"toy_balloon_9", 2.8, 2.5, 100},  {"toy_balloon_10", 2.1, -2.4, 128},
                               {"toy_balloon_11", 2.3, 3.2, 87},  {"toy_balloon_12", 2.6, -2.1, 82}};

// Balloons that bob against the ceiling: item, speed, and the full sway in x and y.
constexpr std::tuple<std::string_view, double, double, double> kBobbing[] = {
    {"toy_balloon_1", 3.2, 0, -4}, {"toy_balloon_2", 3.1, 0, 4},  {"toy_balloon_3", 3.3, 0, 8},
    {"toy_balloon_4", 3, 0, -6},   {"toy_balloon_5", 3.2, 0, -5}, {"toy_balloon_6", 3.1, 0, 4},
    {"toy_balloon_7", 3.3, 0, 7},  {"toy_balloon_8", 3, 0, -7}};

// The bunch tied to the broken cylinder: these may slip away once it holds gas again.
constexpr std::string_view kCylinderBunch[] = {"toy_balloon_13", "toy_balloon_14", "toy_balloon_15",
                                               "toy_balloon_16", "toy_balloon_17", "toy_balloon_18"};

double RandomBetween(double low, double high) {
  return low + (high - low) * tessel::RandomReal();
}

class SouvenirWagon final : public stage::Scene {
 public:
  SouvenirWagon() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "usher";
    usefulitem = "valve";
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "closet", closet, {.shiftY = -36});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("closet", closet);
    ui::gWindowManager.SetupWindow("closet", {.onOpen = [] { tessel::PlaySound(Sfx("closet_open")); },
                                              .onClose = [] { tessel::PlaySound(Sfx("closet_close")); }});
    ui::gWindowManager.Setup();

    for (const char* selection :
         {"gas_cylinder_1_selection", "popcorn_machine_selection", "candy_floss_selection"})
      tessel::HideItem(selection);

    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_2", talk_2);
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    for (const char* hidden : {"popcorn", "popcorn_shadow", "cotton_candy", "sugar_cotton_ani",
                               "sweet_cotton_ani", "valve_placed"})
      tessel::HideItem(hidden);
    tessel::ShiftPosition("popcorn_in_cooker", 0, kPopcornRise);
    tessel::StopAnimation("bubble_fan_ani");
    for (const Swing& swing : kSwinging) tessel::SetReference(swing.item, 0, swing.pivot);

    bubbles_id = tessel::gSDK::StrikeGFX("soap_bubble",
                                         {.window = "proxy_leaves", .x = 490, .y = 665, .rotation = -80});
    tessel::gSDK::EnableGFX(bubbles_id, false);
    tessel::gSDK::StrikeGFX("leaf_blow", {.window = "proxy_leaves", .x = 1024, .y = 256, .rotation = 90});

    tessel::PlayStream("ambients/summer", true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    Update();
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override {
    state::gGameState.Set("SouvenirWagonPass", true);
    stage::SceneComplete(kName);
  }

  bool OnMouseClick(std::string_view item) override {
    if (item == "bubble_machine") ToggleBubbleMachine();
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (!target) {
      if (used != "popcorn" && used != "cotton_candy") return false;
      Eat(std::string(used));
      return true;
    }
    if (used == "valve" && target == "gas_cylinder_1") {
      // Until its step has begun (the zoom may still be resetting after the search), fitting the valve
      // would spend it before the step that waits for it exists: it stays in hand.
      if (!cylinder_step_started) return false;
      FixCylinder();
      return true;
    }
    if (used == "valve" && target == "gas_cylinder_2") {
      ui::gPrompting.Show("intact_cylinder");
      return true;
    }
    if (used == "corn" && target == "popcorn_machine") {
      MakePopcorn();
      return true;
    }
    if (used == "sugar" && target == "candy_floss") {
      SpinSugar();
      return true;
    }
    if (used == "food_colorant" && target == "candy_floss") {
      if (!gQuest.IsItemUtilized("sugar")) {
        ui::gPrompting.Show(Prompting("candy_floss"));
        return false;
      }
      ColourFloss();
      return true;
    }
    if (target == "cotton_candy_machine") {
      ui::gPrompting.Show("broken_candy_machine");
      return true;
    }
    return false;
  }

 private:
  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::ISpy(
        tasks, [this] { Init(); }, usefulitem);
    stage::gTaskCreator::Add(tasks, {.name = "fix_gas_cylinder",
                                     .onStart =
                                         [this] {
                                           cylinder_step_started = true;
                                           SetupQuest();
                                           gQuest.AddRelations(pickable);
                                           gQuest.SetupRelation(pickable);
                                           ui::gHint.Set([this] { Hint(); });
                                         },
                                     .isDone = [] { return gQuest.IsItemUtilized("valve"); }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_yummy");
    stage::gTaskCreator::PSpy(tasks, [this] { InitQuest(); });
    stage::gTaskCreator::Add(tasks, {.name = "find_yummy",
                                     .onStart =
                                         [this] {
                                           for (const char* item : {"sugar", "food_colorant", "corn"})
                                             ui::gInventory.AddItem(item);
                                           ui::gWindowManager.UndetectWindow("closet", true);
                                           ui::gHint.Set([this] { Hint(); });
                                         },
                                     .isDone = [this] { return popcorn_made && cotton_made; }});
    stage::gTaskCreator::Add(
        tasks, {.name = "take_yummy", .isDone = [this] {
                  return std::ranges::all_of(
                      eatable_items, [](const std::string& treat) { return gQuest.IsItemPicked(treat); });
                }});
    stage::gTaskCreator::Add(tasks, {.name = "taste_yummy",
                                     .onStart =
                                         [this] {
                                           for (const std::string& treat : eatable_items)
                                             ui::gInventory.SetItemToolable(treat, true);
                                         },
                                     .isDone =
                                         [this] {
                                           return ui::gInventory.toolItem().empty() &&
                                                  std::ranges::all_of(eatable_items,
                                                                      [](const std::string& treat) {
                                                                        return gQuest.IsItemUtilized(treat);
                                                                      });
                                         }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_yummy2");
    stage::gTaskCreator::Interaction(tasks, "talk_2");
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_outro");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  // The word-list search over the closet and the wagon; the valve is always asked for.
  void Init() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(closet_items);
    modes::ISpyGame.AddItems(wagon_items);
    modes::ISpyGame.AddItems(obligatory_items, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // The ingredients, one of each, as a count search.
  void InitQuest() {
    modes::gPSpy.Init();
    for (const char* ingredient : {"sugar", "food_colorant", "corn"}) modes::gPSpy.AddItemType(ingredient, 1);
    modes::gPSpy.AddItems({"sugar", "food_colorant", "corn"});
    modes::gPSpy.Setup();
  }

  // The machines and the treats. Nothing of it is picked by a click until a treat is ready.
  void SetupQuest() {
    gQuest.Init();
    gQuest.AddItems(eatable_items);
    gQuest.AddRelations(pickable_yummy);
    for (const char* item : {"popcorn", "cotton_candy", "sugar", "food_colorant", "corn"})
      gQuest.SetupItem(item, {.event = false});
    gQuest.Setup({.onPrompting = [this](std::string_view item) { return Prompting(item); }});
  }

  // What Vera thinks when she clicks a machine or the cylinder that she cannot use yet.
  std::string Prompting(std::string_view item) const {
    if (item == "gas_cylinder_1" && !gQuest.IsItemUtilized("valve")) return "gas_cylinder";
    const bool searching = modes::ISpyGame.available || modes::gPSpy.enable;
    if (searching || !gQuest.IsItemUtilized("valve")) return {};
    if (item == "popcorn_machine" && !gQuest.IsItemUtilized("corn")) return "popcorn_machine";
    if (item == "candy_floss") {
      if (!gQuest.IsItemUtilized("sugar"))
        return ui::gInventory.itemUsable() == "food_colorant" ? "candy_floss_nothing" : "candy_floss_sugar";
      if (!gQuest.IsItemUtilized("food_colorant")) return "candy_floss_food_colorant";
      return {};
    }
    if (item == "cotton_candy_machine") return "broken_candy_machine";
    return {};
  }

  // The next thing to do, marked where it is done.
  void Hint() const {
    if (!gQuest.IsItemUtilized("valve")) {
      ui::HintItemEffect("gas_cylinder_1");
    } else if (!gQuest.IsItemUtilized("corn")) {
      ui::HintItemEffect("popcorn_machine");
    } else if (!gQuest.IsItemPicked("popcorn")) {
      ui::HintItemEffect("popcorn");
    } else if (!gQuest.IsItemUtilized("sugar") || !gQuest.IsItemUtilized("food_colorant")) {
      ui::HintItemEffect("candy_floss");
    } else if (!gQuest.IsItemPicked("cotton_candy")) {
      ui::HintItemEffect("cotton_candy");
    }
  }

  // The valve fitted, the cylinder gives gas again, and some of its balloons tug loose and sail away.
  void FixCylinder() {
    tessel::ShowItem("valve_placed");
    gQuest.TakeAwayItemRelation("valve", "gas_cylinder_1");
    gQuest.TakeAwayItem("valve");
    for (std::string_view balloon : kCylinderBunch) {
      if (tessel::RandomInteger(2) != 1) continue;
      tessel::gEffects::Move(balloon, RandomBetween(2.5, 3.5), static_cast<float>(RandomBetween(-10, 10)),
                             -500);
    }
  }

  void MakePopcorn() {
    gQuest.TakeAwayItemRelation("corn", "popcorn_machine");
    gQuest.TakeAwayItem("corn");
    popcorn_id = tessel::gSDK::StrikeGFX("popcorn", {.window = "popcorn_cooker", .x = 194, .y = 395});
    ServeWhenReady("popcorn", [this] {
      tessel::gSDK::EnableGFX(popcorn_id, false);
      popcorn_made = true;
    });
    tessel::gEffects::Fade("popcorn_shadow", 3, 0, 1, 1);
    tessel::gEffects::Move("popcorn_in_cooker", 3, 0, -kPopcornRise);
    tessel::PlaySound(Sfx("popcorn"));
  }

  void SpinSugar() {
    gQuest.ItemUtilize("sugar");
    gQuest.EnableRelation("sugar", false);
    gQuest.TakeAwayItem("sugar");
    tessel::ShowItem("sugar_cotton_ani", 0.5);
    tessel::PlayAnimation("sugar_cotton_ani", {.name = "sugar_cotton", .start = 1, .count = 4, .time = 66.0});
    candy_floss_sfx = tessel::PlaySound(Sfx("candy_floss"), true);
  }

  void ColourFloss() {
    gQuest.TakeAwayItemRelation("food_colorant", "candy_floss");
    gQuest.TakeAwayItem("food_colorant");
    tessel::HideItem("sugar_cotton_ani");
    tessel::ShowItem("sweet_cotton_ani");
    tessel::PlayAnimation("sweet_cotton_ani", {.name = "sweet_cotton", .start = 1, .count = 4, .time = 80.0});
    tessel::gEffects::FadeOut("sweet_cotton_ani", 4);
    ServeWhenReady("cotton_candy", [this] { cotton_made = true; });
    if (candy_floss_sfx > 0) tessel::StopSound(candy_floss_sfx, 4);
  }

  // The treat fades in on its stand; only when it is fully there can it be taken, as a tool item.
  void ServeWhenReady(const std::string& treat, std::function<void()> ready) {
    tessel::ShowItem(treat);
    tessel::gEffects::Fade(treat, 3, 0, 1, 1, [treat, ready = std::move(ready)] {
      gQuest.SetupItem(treat, {.event = true, .tool = true});
      ready();
    });
  }

  // Put in the tool slot, a treat is eaten: its icon fades while the inventory waits.
  void Eat(std::string treat) {
    tessel::gEffects::Fade(ui::gGameInterface.toolicon, 0.5, 1, 0);
    ui::gInventory.Lock(true);
    tessel::DelayedExec(0.6, [treat = std::move(treat)] {
      ui::gInventory.Lock(false);
      ui::gInventory.DropToolItem();
      // The slot's empty frame comes back, or the next treat would sit in it unseen.
      tessel::SetAlpha(ui::gGameInterface.toolicon, 1);
      gQuest.ItemUtilize(treat);
    });
  }

  // Each switch-on blows bubbles for a few seconds; a click while it runs stops it.
  void ToggleBubbleMachine() {
    bubbles = !bubbles;
    if (bubbles) {
      tessel::PlayAnimation("bubble_fan_ani", {.name = "bubble_fan", .frames = {1, 2, 3}, .time = 30.0});
      tessel::gSDK::EnableGFX(bubbles_id, true);
      tessel::DelayedExec(kBubbleRunSeconds, [this] {
        bubbles = true;
        ToggleBubbleMachine();
      });
      if (bubbles_sfx == -1)
        bubbles_sfx = tessel::PlaySound(Sfx("bubbles"), true);
      else
        tessel::PauseSound(bubbles_sfx, false);
    } else {
      tessel::StopAnimation("bubble_fan_ani");
      tessel::gSDK::EnableGFX(bubbles_id, false);
      if (bubbles_sfx > 0) tessel::PauseSound(bubbles_sfx, true);
    }
  }

  // The balloons sway on their strings and bob under the roof; those that float away keep swaying.
  static void Update() {
    for (const Swing& swing : kSwinging)
      ui::gSceneAnimaction::Waving(swing.item, swing.speed, swing.amplitude);
    for (const auto& [item, speed, dx, dy] : kBobbing) ui::gSceneAnimaction::Wiggle(item, speed, dx, dy);
  }

  std::vector<std::string> closet;
  const std::vector<std::string> closet_items{"apple_1", "donut_1", "hat_3", "key", "pine_cone"};
  const std::vector<std::string> wagon_items{
      "apple_2",     "apple_3",      "binocular_1",  "binocular_2", "bracelet", "donut_2", "elephant_1",
      "elephant_2",  "elephant_3",   "elephant_4",   "flag",        "hat_1",    "horse_1", "horse_2",
      "humming_top", "magic_wand_1", "magic_wand_2", "mask_1",      "mask_2",   "mask_3",  "monkey",
      "jerrican",    "hat_2",        "pump",         "t_shirt",     "ticket",   "flower",  "bell"};
  const std::vector<std::string> obligatory_items{"valve"};

  const std::vector<QuestRelation> pickable{{.item = "valve", .target = "gas_cylinder_1"}};
  const std::vector<QuestRelation> pickable_yummy{{.item = "sugar", .target = "candy_floss"},
                                                  {.item = "food_colorant", .target = "candy_floss"},
                                                  {.item = "corn", .target = "popcorn_machine"}};
  const std::vector<std::string> eatable_items{"popcorn", "cotton_candy"};

  bool cylinder_step_started = false;
  bool popcorn_made = false, cotton_made = false;
  std::string popcorn_id;
  int candy_floss_sfx = -1;
  bool bubbles = false;
  std::string bubbles_id;
  int bubbles_sfx = -1;

  std::vector<TalkPart> talk_2{
      {.person = "usher",
       .say = {Speech{.phrase = "sw_usher_2", .ani = "Smile"}, Speech{.phrase = "sw_usher_3", .ani = "Sad"},
               Speech{.phrase = "sw_usher_4", .ani = "Idle"}}}};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<SouvenirWagon>();
}

}  // namespace scenes::souvenir_wagon
