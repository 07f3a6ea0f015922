// Big Ivo's gym under the stands, on the circus's last day. The strongman squints at a blur: his round
// glasses are lost somewhere among his weights, his trophies and his locker. Vera finds them, and with his
// eyes back he shows her his barbell: ten iron plates to load onto its two ends, heaviest innermost, the
// ends never more than one plate apart, or the bar tips.

#include "stage/scene.h"

#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_gravity.h"
#include "modes/game_i_spy.h"
#include "modes/game_interaction.h"
#include "modes/game_switcher.h"
#include "scenes/strongmans_gym/heavy_plates.h"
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
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::strongmans_gym {
namespace {

using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;
using ui::gCursor;
namespace tasks = stage::gTaskCreator;

// The scene, its sound folder, its music and its completion all use this one string, so a change
// here touches all four.
constexpr std::string_view kName = "strongmans_gym";
constexpr std::string_view kLocker = "locker";
constexpr std::string_view kFloor = "floor";
constexpr std::string_view kBlur = "blur";
constexpr std::string_view kEyeglasses = "eyeglasses";

// These eighteen names and the twenty of the locker go into one search, and the eyeglasses are
// added apart from both lists. A name has to match its picture in the layout.
const std::vector<std::string> kItems = {
    "sports_bottle_1", "sports_bottle_2", "sports_bottle_3", "brooch",      "chess_1",   "emblem",
    "flower",          "hookah",          "jogging_shoe",    "male_symbol", "number_11", "number_20",
    "number_5",        "pulley_weights",  "skittle_pin",     "towels",      "trefoil",   "trophy"};
const std::vector<std::string> kLockerItems = {
    "bust",         "chess_piece",  "coin_2",       "coin_3",   "coin_4",   "coin_5",   "coin_6",
    "hand_grips_1", "hand_grips_2", "orange",       "mask",     "number_1", "number_2", "ring",
    "sandwich",     "carabineer",   "stop_watch_1", "trophy_3", "watch_2",  "whistle"};

// The blurred view: where it stands at load, and how far the camera moves in and back.
constexpr float kBlurShiftX = 256, kBlurShiftY = 192;
constexpr float kBlurScale = 2, kBlurZoomed = 2.7f;
constexpr float kBlurDriftX = 0.3f, kBlurDriftY = 0.1f;
constexpr double kBlurSetSeconds = 0.01;
constexpr double kZoomSeconds = 3, kZoomFadeSeconds = 1;
constexpr double kRevealSeconds = 1;

// The two lamps over the mats breathe at their own pace.
constexpr double kLight1Speed = 6.78 / (2 * std::numbers::pi), kLight1Phase = 3.02;
// Dividing by two pi turns 6.78 into about 1.08 and 10.8 into about 1.72, so this lamp runs some
// 1.6 times as fast as the first.
constexpr double kLight2Speed = 10.8 / (2 * std::numbers::pi), kLight2Phase = 5.83;
constexpr double kLightLow = 0.1, kLightHigh = 1;

// The short names given to Sfx are the last part of the recipes' names: plate_drop belongs to
// sfx/strongmans_gym/plate_drop. Renaming a recipe means changing the call here too.
constexpr stage::SoundFolder Sfx{kName};

// The task list drives the scene: talk, zoom in, search, zoom out, hand over the glasses, reveal
// the room, solve the barbell, talk again. Tasks that wait do so on state set elsewhere in the
// class: zoomed by the effects' callbacks, got_usefulitem by OnUse, and the board by Click or
// Skip. HeavyPlates holds the rules and the board; this class only passes clicks to it and draws
// the result.
class StrongmansGym final : public stage::Scene {
 public:
  // The character and the useful item are filled in before GameScene gets the scene, so it can
  // read both.
  StrongmansGym() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "strongman";
    usefulitem = std::string(kEyeglasses);
    stage::GameScene(*this);
  }

  // The two groups receive the lists locker and floor, which nothing else in the class fills.
  // InitScene builds its windows from them, so Create must run first.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kLocker, locker, {.shiftY = -38});
    stage::AddSceneGroup(tessel::gScriptPath, kFloor, floor);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    tessel::ShiftPosition(kBlur, kBlurShiftX, kBlurShiftY);
    tessel::gEffects::Scale(kBlur, kBlurSetSeconds, kBlurScale, kBlurScale);

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow(kLocker, locker);
    ui::gWindowManager.AddWindow(kFloor, floor);
    ui::gWindowManager.SetupWindow(kLocker, {.onOpen = [] { modes::gSwitcher.Enable("glass_lock", true); }});
    // The collars are taken off whenever this window opens, which leaves the ends of the barbell
    // free for plates.
    ui::gWindowManager.SetupWindow(kFloor, {.onOpen = [] {
                                     tessel::HideItem("collar_left");
                                     tessel::HideItem("collar_right");
                                   }});
    ui::gWindowManager.ModalWindow(kFloor, true);
    ui::gWindowManager.Setup();
    // The floor stays locked and hidden until the callback after talk_2 shows and unlocks it. The
    // locker is hidden as well, but comes back at the first zoom.
    ui::gWindowManager.LockWindow(kFloor, true);
    tessel::HideItem(kFloor);
    tessel::HideItem(kLocker);

    // The names registered here are the ones CreateTaskList passes to tasks::Interaction, so the
    // two places must agree.
    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Add("talk_2", talk_2);
    modes::gInteraction.Add("talk_3", talk_3);
    modes::gInteraction.Add("talk_4", talk_4);
    modes::gInteraction.Setup();

    modes::gSwitcher.Init();
    // Side a is the shut door and side b the open one, yet sfxA is the opening sound: each sound
    // belongs to the side being left.
    modes::gSwitcher.Add({.a = "glass_lock",
                          .b = "glass_opened_lock",
                          .groupA = {"glass"},
                          .groupB = {"glass_opened"},
                          .sfxA = Sfx("glass_open"),
                          .sfxB = Sfx("glass_close")});
    modes::gSwitcher.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    tessel::HideItem("gym");

    // Reset has to come before PlacePlates, which reads the spots from the board. Expert mode is
    // read here once, so the rule about lighter plates is fixed for the whole visit.
    plates.Reset(state::gGameState.IsExpert());
    PlacePlates();

    modes::gGravity.Init();
    modes::gGravity.Add("trophy", {.hold = "number_5", .x = 1, .y = 49});
    modes::gGravity.Setup();

    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    ui::gSceneAnimaction::WavingTransparency("light_1", kLight1Speed, kLightLow, kLightHigh, kLight1Phase);
    ui::gSceneAnimaction::WavingTransparency("light_2", kLight2Speed, kLightLow, kLightHigh, kLight2Phase);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  // The glasses go to Ivo himself, in the conversation window; that ends the line that waits for them.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    // An empty target compares unequal to the name, so a use on nothing is turned down here as
    // well.
    if (used != kEyeglasses || target != "character") return false;
    // The flag is set before Next, because the waiting line of talk_2 tests it in its isDone.
    got_usefulitem = true;
    ui::gInventory.DropItem();
    ui::gInventory.RemoveItem(kEyeglasses);
    modes::gInteraction.Next();
    return true;
  }

  bool OnMouseEnter(std::string_view item) override {
    // The text may stand anywhere in the name, so this is only a coarse filter; CanPick decides
    // whether the bar offers anything.
    if (item.find("bar_") == std::string_view::npos || !plates.CanPick(item)) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    // CanPick is not asked here: a click may have changed its answer since the pointer came in,
    // and the pickup cursor would then stay on.
    if (item.find("bar_") == std::string_view::npos) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  // The records capture this, so the scene must outlive its task list. Their order is the order of
  // the story, and several steps rely on what an earlier one has shown, hidden or unlocked.
  std::vector<TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    tasks::Story(list, "strongman_intro");
    tasks::Interaction(list, "talk_1");
    tasks::Add(list, {.name = "callback",
                      .onStart =
                          [this] {
                            ZoomIn();
                            tessel::ShowItem(kLocker);
                            // The locker is on view during the zoom but does not react until
                            // onEnd, so it cannot be opened while the camera moves.
                            ui::gWindowManager.UndetectWindow(kLocker, true);
                          },
                      .isDone = [this] { return zoomed; },
                      .onEnd = [] { ui::gWindowManager.UndetectWindow(kLocker, false); }});
    tasks::ISpy(
        list, [] { SetUpSearch(); }, std::string(kEyeglasses));
    tasks::Add(list, {.name = "callback",
                      .onStart =
                          [this] {
                            // Nothing in the list turns detection on again after this, so the
                            // locker stays out of play for the barbell part.
                            ui::gWindowManager.UndetectWindow(kLocker, true);
                            ZoomOut();
                          },
                      .isDone = [this] { return zoomed; }});
    tasks::Interaction(list, "talk_2");
    // The sharp room is shown beneath the blur first and the blur then fades over one second, so
    // the picture clears gradually.
    tasks::Callback(list, [] {
      tessel::ShowItem("gym");
      tessel::gEffects::Fade(kBlur, kRevealSeconds, {}, 0.f);
      tessel::ShowItem(kFloor);
      ui::gWindowManager.LockWindow(kFloor, false);
    });
    tasks::Interaction(list, "talk_3");
    tasks::Add(list, {.name = "look_barbells",
                      .onStart = [] { ui::gHint.Set([] { ui::HintItemEffect(kFloor); }); },
                      .isDone = [] { return !ui::gWindowManager.GetActiveWindow().empty(); }});
    tasks::Add(list, {.name = "arrange_plates",
                      .onStart = [this] { StartPuzzle(); },
                      .isDone = [this] { return plates.CheckDone(); },
                      .onEnd =
                          [this] {
                            // CheckDone is also true after Skip, so the skipped flag is what keeps
                            // the achievement for those who loaded the bar themselves.
                            if (!plates.skipped()) state::gAchievements.SetComplete("steady");
                            // The last plate is dropped with the pointer over a bar, where the
                            // pickup cursor may still be set.
                            gCursor.SetDefault();
                          },
                      .onClick = [this](std::string_view item) { return Click(item); }});
    tasks::Story(list, "strongman_plates");
    tasks::Callback(list, [] { ui::gWindowManager.CloseActiveWindow(); });
    tasks::Interaction(list, "talk_4");
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // The glasses are always among the seventeen.
  static void SetUpSearch() {
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems(kItems);
    modes::ISpyGame.AddItems(kLockerItems);
    modes::ISpyGame.AddItems({std::string(kEyeglasses)}, true);
    modes::ISpyGame.Setup(state::gPrefs.ispyslots, state::gPrefs.ispycount);
  }

  // The camera comes in through the blur until the room is sharp.
  void ZoomIn() {
    zoomed = false;
    tessel::ShowItem(kBlur);
    tessel::gEffects::Scale(kBlur, kZoomSeconds, kBlurZoomed, kBlurZoomed, -kBlurDriftX, kBlurDriftY, nullptr,
                            [this] {
                              zoomed = true;
                              tessel::HideItem(kBlur);
                            });
    // The fade waits 3 - 1 = 2 seconds and takes the last one, so it ends together with the
    // scaling, whose callback then hides the blur.
    tessel::gEffects::Fade(kBlur, kZoomFadeSeconds, {}, 0.f, kZoomSeconds - kZoomFadeSeconds);
  }

  // And back out, the blur closing over the room in the first second.
  void ZoomOut() {
    // The flag is still true from ZoomIn. Without this reset the second camera task would count as
    // done at once and talk_2 would start during the movement.
    zoomed = false;
    tessel::ShowItem(kBlur);
    // The drift has the opposite signs to ZoomIn, which undoes its sideways movement. The blur is
    // not hidden at the end, as it has to cover the room until the glasses are handed over.
    tessel::gEffects::Scale(kBlur, kZoomSeconds, kBlurScale, kBlurScale, kBlurDriftX, -kBlurDriftY, nullptr,
                            [this] { zoomed = true; });
    tessel::gEffects::Fade(kBlur, kZoomFadeSeconds, 0.f, 1.f);
  }

  void StartPuzzle() {
    // Only the selection is cleared; the board keeps the starting layout from InitScene.
    plates.Init();
    for (std::string_view bar : HeavyPlates::kBars) tessel::SetHoverMouse(bar, true);
    // During the puzzle the hint runs Skip instead of pointing at an item.
    ui::gHint.Set([this] { Skip(); }, true, "minigame_arrange_plates", [this] { return plates.CheckDone(); });
  }

  bool Click(std::string_view item) {
    // This must be a copy: selected() returns a reference, which would already show the new choice
    // after ClickItem.
    const std::string before = plates.selected();
    const HeavyPlates::Click click = plates.ClickItem(item);
    if (!click.prompt.empty()) ui::gPrompting.Show(click.prompt);
    if (!click.handled) return false;
    if (click.moved) {
      tessel::PlaySound(Sfx("plate_drop"));
    } else if (plates.selected() != before && !plates.selected().empty()) {
      tessel::PlaySound(Sfx("plate_lift"));
    }
    PlacePlates();
    return true;
  }

  void Skip() {
    // Skip completes the board, so the task's own isDone ends the puzzle and no separate exit is
    // needed.
    plates.Skip();
    PlacePlates();
    state::gGameState.Set("skip_minigame", true);
  }

  // Each plate on its bar, stepped out from the bar's inner edge; a picked plate stands one step apart.
  void PlacePlates() const {
    const PegBoard& board = plates.board();
    const std::vector<HeavyPlates::Spot> spots = plates.Spots();
    for (std::size_t d = 0; d < spots.size(); ++d) {
      // The index into the spots is the plate's id, and the same id indexes disks().
      const std::string& plate = board.disks()[d].name;
      const std::string& bar = board.pegs()[static_cast<std::size_t>(spots[d].peg)].name;
      const engine::Point centre = tessel::GetPosition(bar);
      const float half = tessel::GetSize(bar).width / 2;
      const float left =
          HeavyPlates::PlateLeft(HeavyPlates::LayoutOf(bar), centre.x - half, centre.x + half, spots[d].k);
      // PlateLeft gives an edge but SetPosition takes a centre, so half the plate's width is
      // added: a plate 30 wide with its edge at 326 goes to x 341. All plates share the bar's y.
      tessel::SetPosition(plate, left + tessel::GetSize(plate).width / 2, centre.y);
    }
  }

  std::vector<std::string> locker, floor;
  bool got_usefulitem = false;
  bool zoomed = false;
  HeavyPlates plates;

  std::vector<TalkPart> talk_1{
      {.person = "strongman",
       .say = {Speech{.phrase = "talk_strongman_1"}, Speech{.phrase = "talk_strongman_2"},
               Speech{.phrase = "talk_strongman_3"}}}};
  std::vector<TalkPart> talk_2{{.person = "strongman",
                                .say = {Speech{.phrase = "talk_strongman_4",
                                               .isDone = [this] { return got_usefulitem; },
                                               .task = "grab_glasses"}}}};
  std::vector<TalkPart> talk_3{
      {.person = "strongman", .say = {Speech{.phrase = "talk_strongman_5", .ani = "WithEyeglasses"}}}};
  std::vector<TalkPart> talk_4{
      {.person = "strongman", .say = {Speech{.phrase = "talk_strongman_6", .ani = "WithEyeglasses"}}}};
};

}  // namespace

// The class is in an unnamed namespace, so other files can get the scene only through here. The
// caller owns it.
std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<StrongmansGym>();
}

}  // namespace scenes::strongmans_gym
