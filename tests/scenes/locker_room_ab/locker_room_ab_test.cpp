// The abandoned locker room on stand-in pictures: what the television's close-up shows when it is opened
// again after the set was tuned, its hiss, and its clear picture as the way on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/mixer.h"
#include "interface/interface_zoom_windows.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::locker_room_ab {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

constexpr const char* kRoomItems[] = {
    "hammer",          "fire_axe", "locker_hole", "locker_damage_1", "locker_damage_2", "locker_damage_3",
    "locker_damage_4", "tv_set",   "radio",       "signal_noise",    "tv_set_glow",     "radio_glow",
    "cellular_glow",   "photo",    "bush_1",      "proxy_dust"};
// Pictures of the television's close-up. The knob is used on scale_2, while switch_1 and switch_2
// are the dials that expert mode clicks.
constexpr const char* kTvItems[] = {"signal_noise_free", "signal_noise_1", "signal_noise_2", "tv_glow_1",
                                    "tv_glow_2",         "scale_2",        "switch_1",       "switch_2",
                                    "red_lamp_on",       "green_lamp_on"};
constexpr const char* kRadioItems[] = {"needle", "signal_finger", "radio_green_lamp_glow",
                                       "radio_red_lamp_glow"};
constexpr const char* kLockerItems[] = {"tv_switch", "locker_door_opened"};
// ExpectScreen wants either this list or the next one shown in full and the other hidden in full.
// Each name must also stand in kTvItems, which is what gives it a picture.
constexpr const char* kClear[] = {"signal_noise_free", "green_lamp_on"};
constexpr const char* kNoise[] = {"signal_noise_1", "signal_noise_2", "red_lamp_on"};

class LockerRoomAbTest : public testing::StageTest {
 protected:
  // The mode is stored before map so that the scene is entered with it. The waits and the click
  // run past the story text, and the last assertion proves that the scene has reached fine_tune,
  // the task both tests start from. The return type is void because a failed ASSERT returns from
  // the function it stands in.
  void Enter(state::GameMode mode) {
    WriteLayout("layout", "main", kRoomItems);
    WriteLayout("tv_set", "tv_set", kTvItems);
    WriteLayout("radio", "radio", kRadioItems);
    WriteLayout("locker_hole", "locker_hole", kLockerItems);
    for (const char* sound : {"tv_noise", "tv_switch", "tuning_radio"})
      WriteSound(std::string("sfx/locker_room_ab/") + sound);
    WriteSound("sfx/mysterious");
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_1", 300, 200);
    state::gGameState.Set("GameMode", mode);
    RegisterScene("locker_room_ab", &scenes::locker_room_ab::Make);
    map("locker_room_ab");
    PlaySeconds(2);
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "fine_tune");
  }

  // Taking the array by reference lets the compiler deduce N, so the loop covers a list of any
  // length. File and folder are separate because layout.xml goes with pictures in main, while the
  // close-ups use one name for both.
  template <std::size_t N>
  void WriteLayout(const std::string& file, const std::string& folder, const char* const (&items)[N]) {
    std::string layout = "<layout><items>";
    for (const char* item : items) {
      layout += "<item name=\"" + std::string(item) + "\" x=\"300\" y=\"200\"/>";
      WritePicture("scenes/locker_room_ab/" + folder + "/" + item, 40, 40);
    }
    files.AddResource("scenes/locker_room_ab/" + file + ".xml", layout + "</items></layout>");
  }

  // Closes the active window first, so that a second call is a real reopening and not a request
  // for a window already shown.
  static void OpenTv() {
    ui::gWindowManager.CloseActiveWindow();
    ui::gWindowManager.OpenWindow("tv_set");
    ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "tv_set");
  }

  // The channels heard now, unpaused.
  static std::vector<int> Heard() {
    const engine::Mixer& mixer = *engine::CurrentMixer();
    std::vector<int> heard;
    // Channels are numbered from 1, so the loop runs up to and including ChannelCount().
    for (int channel = 1; channel <= mixer.ChannelCount(); ++channel)
      if (mixer.IsPlaying(channel) && !mixer.IsPaused(channel)) heard.push_back(channel);
    return heard;
  }

  static bool Heard(int channel) {
    const std::vector<int> heard = Heard();
    return std::ranges::find(heard, channel) != heard.end();
  }

  // Checks both lists, so a mixed screen fails: with clear true, signal_noise_free and
  // green_lamp_on must show while the two noise pictures and red_lamp_on are hidden.
  static void ExpectScreen(bool clear, const char* when) {
    for (const char* item : kClear) EXPECT_EQ(tessel::GetVisible(item), clear) << item << " " << when;
    for (const char* item : kNoise) EXPECT_EQ(tessel::GetVisible(item), !clear) << item << " " << when;
  }
};

// Tuned and then shut, the set opens again on its clear picture alone, and silent.
TEST_F(LockerRoomAbTest, ReopenedAfterTuningTheSetShowsOnlyTheClearPicture) {
  Enter(state::GameMode::REGULAR);
  OpenTv();
  PlayFrames(2);
  ExpectScreen(false, "before the knob");
  // The music has no file here: the one channel heard is the hiss.
  ASSERT_EQ(Heard().size(), 1u);
  // The channel is noted while the hiss is the only sound, so the later checks follow it alone,
  // whatever plays on other channels.
  const int hiss = Heard().front();

  // In regular mode fitting the knob is enough to tune the set: the task moves on without a click
  // on either dial.
  CurrentScene()->OnUse("tv_switch", "scale_2");
  PlaySeconds(1);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "examine_broadcast");
  ExpectScreen(true, "once tuned");
  EXPECT_FALSE(Heard(hiss));

  // Two rounds, because a screen that is right at the first reopening could still be wrong at the
  // next.
  for (int again = 0; again < 2; ++again) {
    OpenTv();
    PlayFrames(2);
    ExpectScreen(true, "opened again");
    EXPECT_FALSE(Heard(hiss)) << "the hiss stays paused once the picture is clear";
  }
}

// In expert mode the snow is there until the dials are right, and a press where the clear picture would
// be leads nowhere.
TEST_F(LockerRoomAbTest, TheClearPictureLeadsOnOnlyOnceTheSetIsTuned) {
  Enter(state::GameMode::EXPERT);
  OpenTv();
  // In expert mode the same use leaves the set untuned, so the noise and the fine_tune task both
  // remain.
  CurrentScene()->OnUse("tv_switch", "scale_2");
  PlayFrames(2);
  ExpectScreen(false, "untuned");
  EXPECT_FALSE(ui::gWindowManager.OnMouseClick("signal_noise_free"));
  PlayFrames(2);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "fine_tune");

  // The dials start at stop 0 and move one stop a click, so dial 2 ends at stop 5 and dial 1 at
  // stop 9. Only that pair tunes the set here, and the angles checked below belong to those stops.
  for (int click = 0; click < 5; ++click) ui::gWindowManager.OnMouseClick("switch_2");
  for (int click = 0; click < 9; ++click) ui::gWindowManager.OnMouseClick("switch_1");
  PlayFrames(3);
  EXPECT_EQ(gSceneTasker.GetTaskLabel(), "examine_broadcast");
  ExpectScreen(true, "tuned by hand");
  EXPECT_FLOAT_EQ(tessel::GetAngle("switch_1"), 207.4f);
  EXPECT_FLOAT_EQ(tessel::GetAngle("switch_2"), 142);
}

}  // namespace
}  // namespace stage
