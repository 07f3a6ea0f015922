// The performers' locker room, years after the last show. Vera knocks a jammed locker open with a hammer,
// finds the old television's missing knob inside, and tunes the set until the hiss clears into a picture
// of the room on its last day; a touch of the picture takes her there. In expert mode she turns the two
// dials herself, and the valve radio, whose needle wanders over its scale, shows where they must point.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "interface/scene_animaction.h"
#include "modes/game_obstacle.h"
#include "modes/game_quest.h"
#include "scenes/locker_room_ab/radio.h"
#include "scenes/locker_room_ab/tv_set.h"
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
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::locker_room_ab {
namespace {

using stage::TaskRecord;
using ui::gCursor;

constexpr std::string_view kName = "locker_room_ab";
constexpr std::string_view kPortal = "signal_noise_free";
// Damage states run from 1 to 4 and the door starts at 1, so the third blow reaches this one.
constexpr int kLockerOpen = 4;

// The screen's hiss and the lamps flicker: alpha = lerp(min, max, sin(speed t + phase) / 2 + 0.5).
struct Flicker {
  std::string_view item;
  double speed, min, max, phase;
};
// The first entry's 3.14 all but cancels the pi here, giving a speed of about 1.2; the next two
// run at about 0.38.
constexpr double kNoiseScale = 1.2 / 3.14159265358979323846;
constexpr Flicker kFlickers[] = {
    {"signal_noise", kNoiseScale * 3.14, 0.7, 1, kNoiseScale * 0.25},
    {"signal_noise_1", kNoiseScale, 0, 0.75, 0},
    {"signal_noise_2", kNoiseScale, 0, 0.75, kNoiseScale * 0.5},
    {"tv_set_glow", 2.5, 0.6, 1, 0},
    {"tv_glow_1", 2.5, 0.6, 1, 0},
    {"tv_glow_2", 2.5, 0.6, 1, 0},
    {"cellular_glow", 3, 0.5, 1, 0},
    {"radio_glow", 2.8, 0.6, 1, 0},
};

constexpr stage::SoundFolder Sfx{kName};

bool HandEmpty() {
  return ui::gInventory.itemUsable().empty();
}

// A looping sound that starts on the first opening of its close-up and is only paused after that.
class Loop {
 public:
  // Only a view of the name is kept, so the text must outlive the loop; both loops below pass
  // string literals.
  explicit Loop(std::string_view sound) : sound_(sound) {}
  // The channel from the first start is kept, so later openings resume that same sound instead of
  // stacking a second copy on it.
  void Play() {
    if (channel_ < 0) {
      channel_ = tessel::PlaySound(Sfx(sound_), true);
    } else {
      tessel::PauseSound(channel_, false);
    }
  }
  void Pause() const {
    // Pausing may come before any start: a set that is already tuned when first opened never plays
    // its hiss, yet closing it still calls this.
    if (channel_ >= 0) tessel::PauseSound(channel_, true);
  }

 private:
  std::string_view sound_;
  int channel_ = -1;  // none before the first opening
};

class LockerRoomAb final : public stage::Scene {
 public:
  LockerRoomAb() : Scene({.name = std::string(kName), .abandoned = true, .transition = false}) {
    stage::GameScene(*this);
  }

  // The group lists handed over here are the ones InitScene registers as windows, so this has to
  // run first.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "tv_set", tv_set);
    stage::AddSceneGroup(tessel::gScriptPath, "radio", radio);
    stage::AddSceneGroup(tessel::gScriptPath, "locker_hole", locker_hole, {.shiftY = 64});
    return stage::EndSceneItems();
  }

  void InitScene() override {
    modes::gQuest.Init();
    modes::gQuest.AddItems(pickable);
    modes::gQuest.Setup({.onPrompting = [this](std::string_view item) { return Prompting(item); }});

    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("radio", radio);
    ui::gWindowManager.AddWindow("tv_set", tv_set);
    ui::gWindowManager.AddWindow("locker_hole", locker_hole);
    ui::gWindowManager.SetupWindow("radio",
                                   {.onOpen = [this] { OpenRadio(); }, .onClose = [this] { CloseRadio(); }});
    ui::gWindowManager.SetupWindow("tv_set",
                                   {.onOpen = [this] { OpenTv(); },
                                    .onClick = [this](const std::string& item) { return ClickTv(item); },
                                    .onClose = [this] { CloseTv(); }});
    ui::gWindowManager.Setup();
    // In regular mode opening the set and fitting the knob put the dials on their marks, so the
    // radio's clue is not needed and its close-up stays shut.
    if (!state::gGameState.IsExpert()) {
      ui::gWindowManager.LockWindow("radio", true);
      ui::gWindowManager.UndetectWindow("radio", true);
    }
    // This lock doubles as the record of the jammed door: Prompting and Hint both read it, and
    // Blow lifts it.
    ui::gWindowManager.LockWindow("locker_hole", true);

    tessel::SetReference("signal_finger", 0, 19);
    // The layout's position is the left end of the sweep and must be read before UpdateRadio first
    // moves the needle. The stations are counted from kNeedleStart instead, so a layout needle
    // away from 171 would shift the sweep against them.
    needle_x_ = tessel::GetPosition("needle").x;
    needle_y_ = tessel::GetPosition("needle").y;

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    ui::gPhotos.Setup(kName);
    // The first damage picture is left out because it matches the starting state of locker_damage.
    tessel::EnableItems({"locker_door_opened", "locker_damage_2", "locker_damage_3", "locker_damage_4"},
                        false);
    for (const char* item : {"signal_noise_free", "switch_1", "switch_2"}) tessel::SetHoverMouse(item, true);
    modes::gObstacle.AddItems({"bush_1"});
    tessel::gSDK::StrikeGFX("dust_hall", {.window = "proxy_dust", .x = 512, .y = 384});
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override {
    for (const Flicker& f : kFlickers)
      ui::gSceneAnimaction::WavingTransparency(f.item, f.speed, f.min, f.max, f.phase);
    stage::gSceneTasker.Process();
  }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (used == "hammer" && target == "locker_hole") {
      Blow();
      return true;
    }
    if (used == "tv_switch" && target == "scale_2") {
      FitKnob();
      return true;
    }
    return false;
  }

  bool OnMouseEnter(std::string_view item) override {
    if (item == kPortal) {
      gCursor.Set(gCursor.type.ZOOM);
      return true;
    }
    // The hand cursor is offered under the conditions in which Turn accepts a click: expert mode
    // and an untuned set. An item in hand suppresses it.
    if (IsDial(item) && HandEmpty() && !tv_.CheckSignal() && state::gGameState.IsExpert()) {
      gCursor.Set(gCursor.type.PICKUP);
      return true;
    }
    return false;
  }

  bool OnMouseLeave(std::string_view item) override {
    // Less is asked here than on entering: a dial may reach its mark while the pointer rests on
    // it, and the cursor must still go back to normal.
    if (item == kPortal || (IsDial(item) && HandEmpty())) {
      gCursor.SetDefault();
      return true;
    }
    return false;
  }

 private:
  // The trailing underscore matters: it matches switch_1 and switch_2 but not the loose knob,
  // tv_switch.
  static bool IsDial(std::string_view item) { return item.find("switch_") != std::string_view::npos; }

  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::StoryIntro(tasks, std::string(kName));
    // The tuning task ends as soon as both dials are on their marks, whether by clicks, by the
    // hint or by the regular mode's own setting. The radio is updated only from here, so its
    // needle stops once the set is tuned.
    stage::gTaskCreator::Add(tasks, {.name = "fine_tune",
                                     .onStart = [this] { ui::gHint.Set([this] { Hint(); }); },
                                     .onRun =
                                         [this] {
                                           UpdateRadio();
                                           ShowScreen();
                                         },
                                     .isDone = [this] { return tv_.CheckSignal(); },
                                     .onEnd =
                                         [this] {
                                           tessel::PlaySound("sfx/mysterious");
                                           // The running step is over by now, so the change from
                                           // noise to the clear picture is made once more here.
                                           ShowScreen();
                                         },
                                     .onClick = [](std::string_view) { return false; }});
    // It never ends: the visit ends with the touch of the clear picture.
    stage::gTaskCreator::Add(tasks, {.name = "examine_broadcast",
                                     .onStart = [] { ui::gHint.Show(false); },
                                     .onClick =
                                         [](std::string_view) {
                                           gCursor.SetDefault();
                                           return false;
                                         }});
    return tasks;
  }

  // For the knob's shaft the answer follows the knob: not yet picked up gives the missing text,
  // picked up but not fitted gives the present one, and fitted gives an empty string.
  std::string Prompting(std::string_view item) const {
    // Once knocked open the locker is only opened, not puzzled over.
    if (item == "locker_hole" && ui::gWindowManager.IsWindowLocked("locker_hole")) return "locker_hole";
    if (item == "scale_2" && !modes::gQuest.IsItemPicked("tv_switch")) return "tv_switch_missing";
    if (item == "scale_2" && !tv_.tv_switch) return "tv_switch_present";
    return {};
  }

  // The checks follow the order of play: the jammed locker first, then the set. Once the knob is
  // fitted the hint solves the tuning outright and records the skip; before that it points at the
  // shaft if the set is open, otherwise at the set itself.
  void Hint() {
    if (ui::gWindowManager.IsWindowLocked("locker_hole")) {
      ui::HintItemEffect("locker_hole");
    } else if (tv_.tv_switch) {
      tv_.Tune();
      // Tune changes only the stops, so the drawn dials have to be turned to match. The screen
      // follows from the tuning task.
      SetSwitches();
      state::gGameState.Set("skip_minigame", true);
    } else if (ui::gWindowManager.GetActiveWindow() == "tv_set") {
      ui::HintItemEffect("scale_2");
    } else {
      ui::HintItemEffect("tv_set");
    }
  }

  // Each blow dents the door further; the third springs it open.
  void Blow() {
    // The old picture is hidden before the count rises and the new one shown after it. From state
    // 3 the blow hides locker_damage_3, shows locker_damage_4 and plays hammer_hit_3, hence the
    // minus one in the sound's name.
    if (locker_damage < kLockerOpen) {
      tessel::EnableItem(Damage(locker_damage), false);
      ++locker_damage;
      tessel::EnableItem(Damage(locker_damage), true);
      tessel::PlaySound(Sfx("hammer_hit_" + std::to_string(locker_damage - 1)));
    }
    // Tested after the count has risen, so the blow that reaches state 4 also takes the hammer and
    // unlocks the close-up.
    if (locker_damage == kLockerOpen) {
      modes::gQuest.TakeAwayItem("hammer");
      modes::gQuest.ReturnItem("hammer", "fire_axe");
      ui::gWindowManager.LockWindow("locker_hole", false);
    }
  }

  static std::string Damage(int state) { return "locker_damage_" + std::to_string(state); }

  // In regular mode dial 2 was already set when the close-up opened, so setting dial 1 here
  // completes the tuning. In expert mode dial 1 stays at stop 0 and a prompt is shown instead.
  void FitKnob() {
    tv_.tv_switch = true;
    tessel::EnableItem("switch_1", true, 0.5);
    modes::gQuest.TakeAwayItem("tv_switch");
    if (state::gGameState.IsExpert()) {
      ui::gPrompting.Show("tv_signal");
    } else {
      tv_.SetDial1();
      SetSwitches();
    }
  }

  // The dials hold stops and the scene draws angles, so this must follow every change of a stop.
  // Tuned, at stops 9 and 5, they show 207.4 and 142 degrees.
  void SetSwitches() const {
    tessel::SetAngle("switch_1", tv_.dial_1().Angle());
    tessel::SetAngle("switch_2", tv_.dial_2().Angle());
  }

  void OpenTv() {
    if (!state::gGameState.IsExpert()) tv_.SetDial2();
    // Set before ShowScreen and NoisePlays are asked, since both report nothing for a closed set.
    tv_.opened = true;
    SetSwitches();
    tessel::EnableItem("switch_1", tv_.tv_switch);
    // What the screen shows follows the dials at every opening, not only while the tuning runs: a set
    // tuned earlier opens on its clear picture, silent.
    ShowScreen();
    if (tv_.NoisePlays()) noise_.Play();
    if (!modes::gQuest.IsItemPicked("tv_switch")) ui::gPrompting.Show("tv_switch_missing");
  }

  void CloseTv() {
    noise_.Pause();
    tv_.opened = false;
  }

  bool ClickTv(std::string_view item) {
    // Anything that is not a dial maps to 0 and goes on to the picture's check.
    const int dial = item == "switch_1" ? 1 : item == "switch_2" ? 2 : 0;
    // A refused turn makes no sound and is not counted as handled here.
    if (dial != 0 && tv_.Turn(dial, state::gGameState.IsExpert())) {
      SetSwitches();
      tessel::PlaySound(Sfx("tv_switch"));
      return true;
    }
    if (item == kPortal && tv_.PortalOpen()) {
      OnSceneDone();
      return true;
    }
    return false;
  }

  // While the close-up is shut both flags are false, so all five items are hidden; open, exactly
  // one group shows.
  void ShowScreen() {
    const Screen screen = tv_.Shown();
    tessel::EnableItems({{"green_lamp_on", screen.clear},
                         {std::string(kPortal), screen.clear},
                         {"red_lamp_on", screen.noise},
                         {"signal_noise_1", screen.noise},
                         {"signal_noise_2", screen.noise}});
    // The set can become tuned while it is open and hissing, so the sound is stopped here and not
    // only on closing. Repeated calls do no more than pause again.
    if (tv_.CheckSignal()) noise_.Pause();
  }

  void OpenRadio() {
    radio_opened_ = true;
    tuning_.Play();
    ui::gPrompting.Show("radio_signal");
  }

  void CloseRadio() {
    tuning_.Pause();
    radio_opened_ = false;
  }

  // The needle wanders whether the radio is open or not; only its lamps need someone looking.
  void UpdateRadio() const {
    // The place is worked out afresh from the clock, so no drift builds up between updates.
    const float x = radio::NeedleX(tessel::gTimer, needle_x_);
    tessel::SetPosition("needle", x, needle_y_);
    tessel::SetAngle("signal_finger", radio::FingerAngle(x));
    // With the default start the stations lie at 261 and 521, so the needle is on one between 239
    // and 283 or between 499 and 543, ends excluded.
    const bool on = radio::OnStation(x);
    tessel::EnableItems(
        {{"radio_green_lamp_glow", radio_opened_ && on}, {"radio_red_lamp_glow", radio_opened_ && !on}});
  }

  // The close-ups' items, each list with its shade.
  std::vector<std::string> tv_set, radio, locker_hole;
  const std::vector<std::string> pickable = {"hammer", "tv_switch"};
  // The number of the damage picture now showing, from 1 to kLockerOpen.
  int locker_damage = 1;
  TvSet tv_;
  Loop noise_{"tv_noise"};
  Loop tuning_{"tuning_radio"};
  bool radio_opened_ = false;
  // Placeholders until InitScene reads the needle's position from the layout.
  float needle_x_ = radio::kNeedleStart, needle_y_ = 0;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<LockerRoomAb>();
}

}  // namespace scenes::locker_room_ab
