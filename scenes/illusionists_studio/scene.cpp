// Ambrose Veil's studio on the circus's last day: velvet, lacquer and brass, the workshop of the
// illusionist. He confesses that his wand broke on the night of the trick; Vera finds both halves in the
// room and its six close-ups, taps the trick hat, and Comet rises out of it to applause. Then the whole
// troupe has its say, and Ambrose asks her to stop his machine in her own time.

#include "stage/scene.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "interface/interface_hint.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_quest.h"
#include "modes/game_switcher.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/registry.h"
#include "tessel/display/sequencer.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::illusionists_studio {
namespace {

namespace tasks = stage::gTaskCreator;

constexpr std::string_view kName = "illusionists_studio";
constexpr std::string_view kWand = "magic_wand";
constexpr std::string_view kTrickHat = "trick_hat";
constexpr std::string_view kTrickTable = "table_2";

// The cub climbs out of the hat this far and this long; the trick counts as done a second after.
constexpr float kCubRise = 96;
constexpr double kCubRiseSeconds = 2;
constexpr double kTrickSeconds = 3;
constexpr double kTrickWandFadeSeconds = 0.6;
constexpr double kChainsFadeSeconds = 0.5;

constexpr stage::SoundFolder Sfx{kName};

// clang-format off
const std::vector<std::string> kRoomItems = {
    "butterfly", "handprint", "hat_1", "hat_2", "puppy", "question", "rings_2", "three", "winebottle"};
const std::vector<std::string> kBox2Items = {"magnet", "matchbox", "napkin_2"};
const std::vector<std::string> kBox3Items = {"cup", "heart", "lighter", "question_2", "spade", "sponge"};
const std::vector<std::string> kDrawerItems = {"crayons_2", "egg", "napkin_1", "rope_1"};
const std::vector<std::string> kMagicBoxItems = {
    "coin", "crayons_1", "plastic_bottle", "rope_3", "rope_4", "scissors"};
const std::vector<std::string> kTable1Items = {
    "bottle_cap", "calendar", "gloves", "rings_1", "spoon", "toothpicks"};
const std::vector<std::string> kTable2Items = {
    "billiard_ball", "bulb", "candlestick", "carafe", "hat_3", "kettle",
    "rope", "scotch_tape", "shot_glass", "thread", "tin_can", "wineglass"};
const std::vector<std::string> kWandHalves = {"magic_wand_1", "magic_wand_2"};

// What the trick uses: shown only once the trick begins, on the enlarged trick table.
const std::vector<std::string> kTrickItems = {
    "spoor_3", "spoor_4", "tiger_cub", "trick_hat", "trick_hat_back", "trick_magic_wand"};
// clang-format on

// The close-ups in the order the room builds them, and how far each moves on a touch screen.
struct CloseUp {
  std::string_view name;
  float shiftX, shiftY;
};
constexpr std::array<CloseUp, 6> kCloseUps = {{{"drawer", 0, -55},
                                               {"table_1", 0, 0},
                                               {"table_2", -30, 0},
                                               {"box_2", 30, -60},
                                               {"box_3", 0, -30},
                                               {"magic_box", 30, -64}}};

// Two-state things: a click on the state shown swaps it and its group for the partner and its group.
const std::vector<modes::SwitcherPair> kSwitchers = {
    {.a = "closet_2_door_1",
     .b = "closet_2_door_2_closed",
     .groupA = {"closet_2_door_1_shadow", "portrait"},
     .groupB = {"portrait_closed"}},
    {.a = "closet_2_door_2", .b = "closet_2_door_1_opened"},
    {.a = "shawl_2", .b = "shawl_3"},
    {.a = "cards_house",
     .b = "cards_house_empty",
     .groupB = {"playing_cards_2", "playing_cards_3", "playing_cards_3_shadow"}},
    {.a = "box_3_floor", .b = "box_3_floor_opened"},
    {.a = "flowers_expandable", .b = "flowers"},
    {.a = "magic_box_handle",
     .b = "magic_box_handle_back",
     .groupB = {"magic_box_drawer", "crayons_1", "plastic_bottle", "rope_3", "vase_2"}}};

// The room's switchers start in their first state; those in close-ups are set back at every opening.
constexpr std::string_view kRoomSwitchers[] = {"closet_2_door_1", "closet_2_door_2", "cards_house",
                                               "shawl_2"};

// Things that rest on a findable and drop by the offset when it is taken.
struct HeldPair {
  std::string_view holder, held;
  float x, y;
};
constexpr HeldPair kHeldPairs[] = {
    {"hat_3", "thread", -14, 117}, {"rope", "magic_item_2", 0, 102}, {"hat_2", "ball_2", 0, 42}};

// The looping twinkles of the seven stars, each at its own pace.
constexpr std::array<double, 7> kStarFrameMs = {200, 160, 228, 210, 214, 222, 206};

// Slow drifting: the balloon on its string and the two fish in the aquarium.
struct Drift {
  std::string_view item;
  double speed, ax, ay;
};
constexpr Drift kDrifts[] = {{"balloon", 2, 0, 24}, {"fish_ani", 1.4, 16, 16}, {"fish_2_ani", 1.5, -15, -14}};

modes::Speech Line(std::string phrase, std::string speaker) {
  return {.phrase = std::move(phrase), .ani = std::move(speaker)};
}

modes::TalkPart Talk(std::vector<modes::Speech> say) {
  return {.person = "all", .say = std::move(say)};
}

class IllusionistsStudio final : public stage::Scene {
 public:
  IllusionistsStudio() : Scene({.name = std::string(kName), .abandoned = false, .transition = false}) {
    character = "all";
    usefulitem = std::string(kWand);
    stage::GameScene(*this);
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    for (std::size_t n = 0; n < kCloseUps.size(); ++n) {
      const CloseUp& closeUp = kCloseUps[n];
      stage::AddSceneGroup(tessel::gScriptPath, closeUp.name, groups_[n],
                           {.shiftX = closeUp.shiftX, .shiftY = closeUp.shiftY});
    }
    return stage::EndSceneItems();
  }

  void InitScene() override {
    StartAnimations();

    ui::gWindowManager.Init();
    for (std::size_t n = 0; n < kCloseUps.size(); ++n)
      ui::gWindowManager.AddWindow(kCloseUps[n].name, groups_[n]);
    ui::gWindowManager.SetupWindow("box_3", {.onOpen = [] { modes::gSwitcher.Enable("box_3_floor", true); }});
    ui::gWindowManager.SetupWindow("table_1",
                                   {.onOpen = [] { modes::gSwitcher.Enable("flowers_expandable", true); }});
    ui::gWindowManager.SetupWindow(kTrickTable, {.onOpen = HideTrick});
    ui::gWindowManager.SetupWindow("magic_box",
                                   {.onOpen = [] { modes::gSwitcher.Enable("magic_box_handle", true); }});
    ui::gWindowManager.Setup();

    modes::gInteraction.Init();
    modes::gInteraction.Add(
        "talk_1",
        {Talk({Line("talk_illusionist_1", "Illusionist"), Line("talk_illusionist_2", "Illusionist")})});
    modes::gInteraction.Add("talk_2", {Talk({Line("talk_final_1", "Illusionist")})});
    modes::gInteraction.Add("talk_3", {Talk({Line("talk_final_2", "Ringmaster")})});
    modes::gInteraction.Add("talk_4", {Talk({Line("talk_final_3", "Usher")})});
    modes::gInteraction.Add("talk_5", {Talk({Line("talk_final_4", "Strongman")})});
    modes::gInteraction.Add("talk_6", {Talk({Line("talk_final_5", "Mime")})});
    modes::gInteraction.Add(
        "talk_7", {Talk({Line("talk_final_6", "Illusionist"), Line("talk_final_7", "Illusionist")})});
    modes::gInteraction.Add("talk_8", {Talk({Line("talk_illusionist_3", "Illusionist")})});
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::HideItem("chains_3");

    modes::gSwitcher.Init();
    for (const modes::SwitcherPair& pair : kSwitchers) modes::gSwitcher.Add(pair);
    modes::gSwitcher.Setup();
    for (std::string_view item : kRoomSwitchers) modes::gSwitcher.Enable(item, true);

    modes::gObstacle.AddItems({"plant_1", "plant_2"});

    modes::gGravity.Init();
    for (const HeldPair& pair : kHeldPairs)
      modes::gGravity.Add(pair.holder, {.hold = std::string(pair.held), .x = pair.x, .y = pair.y});
    modes::gGravity.Setup();

    tessel::gSDK::StrikeGFX("air_bubbles", {.window = "chains_1", .x = 974, .y = 678});
    tessel::gSDK::StrikeGFX("air_bubbles_small", {.window = "aquarium_water", .x = 196, .y = 378});

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    for (const Drift& drift : kDrifts)
      ui::gSceneAnimaction::Wiggle(drift.item, drift.speed, drift.ax, drift.ay);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    if (item == "padlock_1" || item == "padlock_2") OpenPadlock(item);
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used != kWand) return false;
    if (target != kTrickHat) {
      tessel::gSDK::StrikeGFX("playing_card", {.window = "trick_hat_back", .x = 736, .y = 350});
      return true;
    }
    tessel::gEffects::Move("tiger_cub", kCubRiseSeconds, 0, -kCubRise, engine::easing::OutCubic);
    tessel::DelayedExec(kTrickSeconds, [this] { tiger_cub_found_ = true; });
    tessel::ShowItem("trick_magic_wand", kTrickWandFadeSeconds);
    tessel::PlaySound(Sfx("applause"), true);
    modes::gQuest.TakeAwayItem(kWand);
    return true;
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "illusionists_studio_intro");
    tasks::Interaction(list, "talk_1");
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kWand));
    tasks::Interaction(list, "talk_8");
    tasks::Add(list, {.name = "find_tiger_cub",
                      .onStart = [this] { StartTrick(); },
                      .isDone = [this] { return tiger_cub_found_; }});
    for (const char* talk : {"talk_2", "talk_3", "talk_4", "talk_5", "talk_6", "talk_7"})
      tasks::Interaction(list, talk);
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  static void SetUpSearch() {
    modes::ISpyGame.Init();
    for (const std::vector<std::string>* items : {&kRoomItems, &kBox2Items, &kBox3Items, &kDrawerItems,
                                                  &kMagicBoxItems, &kTable1Items, &kTable2Items})
      modes::ISpyGame.AddItems(*items);
    modes::ISpyGame.AddItems(kWandHalves, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  void StartAnimations() {
    tessel::PlayAnimation("fish_ani", {.name = "fish", .start = 1, .count = 21, .time = 180.0});
    tessel::PlayAnimation("fish_2_ani", {.name = "fish_2", .start = 1, .count = 19, .time = 220.0});
    const std::vector<int> twinkle = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2};
    for (std::size_t n = 0; n < kStarFrameMs.size(); ++n) {
      const std::string star = "star_" + std::to_string(n + 1);
      tessel::PlayAnimation(star + "_ani", {.name = star, .frames = twinkle, .time = kStarFrameMs[n]});
    }
  }

  // A plain look at the trick table shows its clutter; the trick's own things wait for the trick. The
  // enlarged table is the trick's view of the same table, so it waits with them.
  static void HideTrick() {
    tessel::EnableItems(kTrickItems, false);
    tessel::HideItem("table_2_enlarge");
  }

  // The trick table opens for good, cleared and enlarged, with the hat on it.
  void StartTrick() {
    // A close-up that the player left open would take the opening press for itself and only close.
    ui::gWindowManager.CloseActiveWindow();
    ui::gWindowManager.OpenWindow(kTrickTable);
    tessel::EnableItems(groups_[TrickTableIndex()], false);
    tessel::EnableItems(kTrickItems, true);
    tessel::ShowItem("table_2_enlarge");
    // The backdrop comes back as the close-up shows it, half dark over the room.
    tessel::EnableWindow("table_2_shade", true);
    tessel::HideItem("trick_magic_wand");
    ui::gWindowManager.ModalWindow(kTrickTable, true);
    ui::gHint.Show(false);
    if (!state::gGameState.Get<bool>("ispy_hint_used")) state::gAchievements.SetComplete("sharp_eye");
  }

  static std::size_t TrickTableIndex() {
    for (std::size_t n = 0; n < kCloseUps.size(); ++n)
      if (kCloseUps[n].name == kTrickTable) return n;
    return 0;
  }

  void OpenPadlock(std::string_view padlock) {
    bool& opened = padlock == "padlock_1" ? padlock_1_ : padlock_2_;
    if (opened) return;
    opened = true;
    tessel::HideItem(padlock);
    tessel::PlaySound(Sfx(std::string(padlock) + "_open"));
    if (!padlock_1_ || !padlock_2_) return;
    for (std::string_view chain : {"chains_1", "chains_1a", "chains_2"})
      tessel::HideItem(chain, kChainsFadeSeconds);
    tessel::ShowItem("chains_3", kChainsFadeSeconds);
    tessel::PlaySound(Sfx("chains_fall"));
  }

  std::array<std::vector<std::string>, kCloseUps.size()> groups_;
  bool tiger_cub_found_ = false;
  bool padlock_1_ = false, padlock_2_ = false;  // opened
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<IllusionistsStudio>();
}

}  // namespace scenes::illusionists_studio
