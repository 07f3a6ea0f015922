// Ambrose's studio now: ruined, and his machine still humming in the dark, its four rings turning the
// last day round and round. Eight pages of his notebook tell that night; after each Vera clears a little
// of the clutter. Then she turns the rings to the marks on his sheet for "now", and the machine stops.

#include "stage/scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/easing.h"
#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_photos.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "interface/story_text.h"
#include "scenes/illusionists_studio_ab/magic_machine.h"
#include "scenes/illusionists_studio_ab/obstacle_tasks.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::illusionists_studio_ab {
namespace {

using ui::gCursor;
using ui::gWindowManager;
namespace tasks = stage::gTaskCreator;
namespace gEffects = tessel::gEffects;

constexpr std::string_view kName = "illusionists_studio_ab";
constexpr std::string_view kPuzzle = "machine_puzzle";
constexpr std::string_view kSheet = "machine_solved";
constexpr std::string_view kDarkness = "darkness";
constexpr float kGroupShiftY = -40;

constexpr std::array<std::string_view, MagicMachine::kRings> kMachineParts = {"machine_1", "machine_2",
                                                                              "machine_3", "machine_4"};
// Which way each pin slides out of the machine when it starts.
constexpr std::array<engine::Point, MagicMachine::kRings> kPinPush = {{{0, MagicMachine::kShift},
                                                                       {0, -MagicMachine::kShift},
                                                                       {-MagicMachine::kShift, 0},
                                                                       {MagicMachine::kShift, 0}}};

constexpr double kTurnSeconds = 0.5;
constexpr double kSkipTurnSeconds = 0.75;
constexpr double kPinReturnSeconds = 1;
constexpr double kObstacleFadeSeconds = 0.5;
// Longer than the 4 s darkness fade that starts with it, so the fade has about 1.5 s to spare
// before the last wait ends.
constexpr double kStopSeconds = 5.5;
constexpr double kDarknessFadeSeconds = 4;
// The darkness breathes between these alphas until the machine stops.
constexpr double kDarknessSpeed = 6 / 6.2831853, kDarknessLow = 0.5, kDarknessHigh = 0.8;

constexpr stage::SoundFolder Sfx{kName};

// The task list paces the scene: a task's onStart sets something going, and its isDone polls a
// flag or a count that clicks and animation callbacks change. The rings' angles live in the
// display items; `machine` holds just their targets, and `turning` marks the rings in motion.
class IllusionistsStudioAb final : public stage::Scene {
 public:
  IllusionistsStudioAb() : Scene({.name = std::string(kName), .abandoned = true, .transition = true}) {
    stage::GameScene(*this);
  }

  // The two groups gathered here are what InitScene registers as close-ups, so this has to run
  // before it.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, kSheet, sheet, {.shiftY = kGroupShiftY});
    stage::AddSceneGroup(tessel::gScriptPath, kPuzzle, puzzle, {.shiftY = kGroupShiftY});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    // The pictures of the cleared places start hidden; TakeObstacle shows each one as its obstacle
    // fades.
    for (const std::string& obstacle : ObstacleTasks::Names()) {
      tessel::SetHoverMouse(obstacle, true);
      tessel::HideItem(ObstacleTasks::TakenImage(obstacle));
    }
    for (std::string_view pin : MagicMachine::kPins) tessel::SetHoverMouse(pin, true);

    gWindowManager.Init();
    gWindowManager.AddWindow(kSheet, sheet);
    gWindowManager.AddWindow(kPuzzle, puzzle);
    for (std::string_view window : {kSheet, kPuzzle})
      gWindowManager.SetupWindow(
          window, {.onOpen = [this] { OpenSolutionView(); }, .onClose = [this] { CloseSolutionView(); }});
    gWindowManager.Setup();
    // Both close-ups stay undetected until StartMachine has drawn the targets, because
    // OpenSolutionView copies those angles onto the sheet and they are all zero before the draw.
    gWindowManager.UndetectWindow(kSheet, true);
    gWindowManager.UndetectWindow(kPuzzle, true);

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    ui::gPhotos.Setup(kName);

    tessel::gSDK::StrikeGFX("ray_volume", {.window = std::string(kDarkness), .x = 500, .y = 256});
    tessel::gSDK::StrikeGFX("dust_scene", {.window = std::string(kDarkness), .x = 512, .y = 384});
    tessel::gSDK::StrikeGFX("fog_floating", {.window = "table_right", .x = 512, .y = 760, .rotation = -90});
    // The effect ids are kept so that ShowHighlights can switch the same four effects off and on
    // again later.
    for (std::size_t i = 0; i < kMachineParts.size(); ++i)
      highlights[i] = ui::DarkItemEffect(kMachineParts[i]);

    machine_sound = tessel::PlaySound(Sfx("magic_machine_work"), true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    // The breathing sets the darkness's transparency on every pass, so it has to end once
    // StopMachine starts its own fade on the same item.
    if (!solved)
      ui::gSceneAnimaction::WavingTransparency(kDarkness, kDarknessSpeed, kDarknessLow, kDarknessHigh, 0);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    // Obstacles are handled ahead of the tasker, so one can be taken whichever task is running. A
    // taken one is no longer left, and a further click on it goes to the tasker.
    if (obstacles.IsLeft(item)) {
      TakeObstacle(item);
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  bool OnMouseEnter(std::string_view item) override {
    if (!Grabbable(item)) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!Grabbable(item)) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  std::vector<stage::TaskRecord> CreateTaskList() {
    stage::TaskList list;
    tasks::Init(list);
    // The count runs over the whole scene: page 3 waits for three obstacles in all, and is over at
    // once if four are already gone. Page 8 needs all eight, so none is left when the machine
    // starts.
    for (int page = 1; page <= ObstacleTasks::kCount; ++page) {
      tasks::Story(list, std::string(kName) + "_" + std::to_string(page));
      tasks::Add(list, {.name = "remove_obstacles",
                        .onStart = [this] { ui::gHint.Set([this] { HintObstacle(); }); },
                        // However the clicks fell between the pages, the page's clutter is gone once as
                        // many obstacles are taken as pages have been read.
                        .isDone = [this, page] { return obstacles.taken() >= page; }});
    }
    tasks::Add(list, {.name = "stop_machine",
                      .onStart = [this] { StartMachine(); },
                      .isDone = [this] { return machine.Solved(RingAngles()); },
                      // The rings are home: the button is a hint button again, with nothing to skip.
                      .onEnd = [] { ui::gHint.Done(); },
                      .onClick = [this](std::string_view item) { return ClickMachine(item); }});
    // The outro waits for the pins to slide home, which keeps their movement apart from the stop
    // sequence after it.
    tasks::Add(
        list,
        {.name = "callback", .onStart = [this] { ReturnPins(); }, .isDone = [this] { return pins_back; }});
    tasks::Story(list, std::string(kName) + "_outro");
    tasks::Add(list, {.name = "callback",
                      .onStart = [this] { StopMachine(); },
                      .isDone = [this] { return machine_stopped; }});
    tasks::Callback(list, [this] { OnSceneDone(); });
    return list;
  }

  // Obstacles that are still there, and the pins, take the pick-up cursor while no close-up is open.
  bool Grabbable(std::string_view item) const {
    // Pins pass before the close-up check, so they take the cursor whichever window is active;
    // obstacles do not.
    if (MagicMachine::PinIndex(item) >= 0) return true;
    return gWindowManager.GetActiveWindow().empty() && obstacles.IsLeft(item);
  }

  void TakeObstacle(std::string_view item) {
    // Marked as taken before the fade begins, so a second click during that half second does not
    // start it again.
    obstacles.Take(item);
    tessel::SetHoverMouse(item, false);
    gEffects::FadeOut(item, kObstacleFadeSeconds);
    const std::string taken = ObstacleTasks::TakenImage(item);
    // Shown first and then faded up from 0, so the cleared place appears while the obstacle
    // disappears over the same half second.
    tessel::ShowItem(taken);
    gEffects::Fade(taken, kObstacleFadeSeconds, 0.f, 1.f);
    tessel::PlaySound(Sfx("obstacle_fade"));
    // The cursor is reset here because OnMouseLeave will not do it: the item is no longer left, so
    // Grabbable refuses it.
    gCursor.SetDefault();
  }

  void HintObstacle() const {
    const std::vector<std::string> left = obstacles.Left();
    if (left.empty()) return;
    // RandomInteger counts from 1, hence the minus one: with three obstacles left it draws 1 to 3
    // and picks index 0 to 2. The empty list has already returned above.
    const int pick = tessel::RandomInteger(static_cast<int>(left.size())) - 1;
    ui::HintItemEffect(left[static_cast<std::size_t>(pick)]);
  }

  void StartMachine() {
    // Adapts RandomInteger, which counts from 1, to the inclusive range that Start asks for: for 1
    // to 12 it adds 0 to a draw from 1 to 12. This must come before the close-ups are opened to
    // clicks.
    machine.Start([](int lo, int hi) { return lo - 1 + tessel::RandomInteger(hi - lo + 1); });
    gWindowManager.UndetectWindow(kSheet, false);
    gWindowManager.UndetectWindow(kPuzzle, false);
    // From here the hint button offers Skip instead of pointing at obstacles, and it is given the
    // same solved test that ends the task.
    ui::gHint.Set([this] { Skip(); }, true, "minigame_magic_machine",
                  [this] { return solved_test_passed(); });
    // The pins jump out by their offsets at once; ReturnPins later moves them by the exact
    // opposite, so both must use the same table.
    for (std::size_t i = 0; i < kPinPush.size(); ++i)
      tessel::ShiftPosition(MagicMachine::kPins[i], kPinPush[i].x, kPinPush[i].y);
  }

  bool solved_test_passed() const { return machine.Solved(RingAngles()); }

  // Reads the angles as displayed at this moment, including those of a ring still in motion. They
  // may run past a full turn, since Solved compares wrapped angles.
  std::array<float, MagicMachine::kRings> RingAngles() const {
    std::array<float, MagicMachine::kRings> angles{};
    for (std::size_t i = 0; i < angles.size(); ++i) angles[i] = tessel::GetAngle(MagicMachine::kOrbits[i]);
    return angles;
  }

  bool ClickMachine(std::string_view item) {
    const int pin = MagicMachine::PinIndex(item);
    if (pin < 0) return false;
    // Press leaves out rings that are already turning, so turns never pile up on one ring. In
    // expert mode, a click on pin_2 while orbit_3 moves turns orbit_2 alone.
    for (const MagicMachine::Turn& turn : MagicMachine::Press(pin, state::gGameState.IsExpert(), turning)) {
      const auto ring = static_cast<std::size_t>(turn.ring);
      // Set before the rotation starts and cleared by its callback, so the ring ignores pins for
      // the whole half second.
      turning[ring] = true;
      gEffects::Rotate(MagicMachine::kOrbits[ring], kTurnSeconds, turn.degrees, engine::easing::InQuad,
                       [this, ring] { turning[ring] = false; });
    }
    // A pin click counts as handled, and sounds, even when every ring it would turn is busy.
    tessel::PlaySound(Sfx("ring_turn"));
    return true;
  }

  void Skip() {
    for (std::size_t i = 0; i < MagicMachine::kOrbits.size(); ++i) {
      const std::string_view ring = MagicMachine::kOrbits[i];
      // A turn under way is cancelled first, or it would compete with the rotation to the target.
      // Marking the ring as turning comes after, so that pin clicks cannot push it off its way.
      gEffects::CancelTransition(ring);
      turning[i] = true;
      gEffects::RotateTo(ring, kSkipTurnSeconds, machine.targets()[i], engine::easing::OutElastic,
                         [this, i] { turning[i] = false; });
    }
    skipped = true;
    state::gGameState.Set("skip_minigame", true);
  }

  void ReturnPins() {
    ui::ClearStoryText();
    for (std::size_t i = 0; i < kPinPush.size(); ++i) {
      // All four moves start together and last equally long, so the last one's callback stands for
      // them all.
      const bool last = i + 1 == kPinPush.size();
      gEffects::Move(MagicMachine::kPins[i], kPinReturnSeconds, -kPinPush[i].x, -kPinPush[i].y,
                     engine::easing::OutCubic, last ? gEffects::Done([this] { pins_back = true; }) : nullptr);
    }
  }

  // Either close-up shows the sheet's rings at their marks, and the machine's sparkles rest meanwhile.
  void OpenSolutionView() {
    ShowHighlights(false);
    for (std::size_t i = 0; i < MagicMachine::kOrbits.size(); ++i)
      tessel::SetAngle("solved_" + std::string(MagicMachine::kOrbits[i]), machine.targets()[i]);
  }

  // A stopped machine has nothing left to point at.
  void CloseSolutionView() {
    // StopMachine closes the active close-up while `solved` is still false, so this may light the
    // highlights once more; that is why StopMachine turns them off after closing.
    if (!solved) ShowHighlights(true);
  }

  void ShowHighlights(bool on) const {
    for (const std::string& id : highlights) ui::EnableGFXEffect(id, on);
  }

  void StopMachine() {
    gWindowManager.CloseActiveWindow();
    tessel::gSDK::StrikeGFX(
        "magic_whirl",
        {.window = "machine_1", .x = 555, .y = 403, .rect = tessel::EmissionRect{-300, -256, 300, 256}});
    ShowHighlights(false);
    tessel::DelayedExec(kStopSeconds, [this] { machine_stopped = true; });
    tessel::PauseSound(machine_sound, true);
    tessel::PlaySound(Sfx("magic_machine_stop"));
    tessel::PlaySound("sfx/mysterious");
    // Ends the breathing in ProcessScene before the fade below takes over the darkness.
    solved = true;
    // The starting alpha is left empty because the breathing can stop anywhere between 0.5 and
    // 0.8. The item is hidden only once it has faded out.
    gEffects::Fade(kDarkness, kDarknessFadeSeconds, {}, 0.f, 0, [] { tessel::HideItem(kDarkness); });
    // The two achievements look at different records: `skipped` belongs to this scene object,
    // while "skip_minigame" lives in the game state. If that flag is already set, "puzzle" is
    // withheld even when the rings were turned by hand here.
    if (!skipped) state::gAchievements.SetComplete("mechanic");
    if (!state::gGameState.Get<bool>("skip_minigame") && state::gGameState.IsExpert())
      state::gAchievements.SetComplete("puzzle");
  }

  std::vector<std::string> sheet, puzzle;
  ObstacleTasks obstacles;
  MagicMachine machine;
  // True from the start of a ring's rotation until its callback; Press and Skip rely on it to keep
  // one rotation per ring.
  std::array<bool, MagicMachine::kRings> turning{};
  std::array<std::string, MagicMachine::kRings> highlights;
  bool pins_back = false;
  bool solved = false;  // the machine is stopped: the darkness lifts
  bool skipped = false;
  bool machine_stopped = false;  // the stop sequence is over
  // The looping hum's handle, kept from InitScene so that StopMachine can pause it.
  int machine_sound = -1;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<IllusionistsStudioAb>();
}

}  // namespace scenes::illusionists_studio_ab
