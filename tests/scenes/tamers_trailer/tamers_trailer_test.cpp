// Rada's trailer on stand-in pictures: the sliding door starts open, slides back and forth with its
// selection and the monkey on its handle, shows the lion on the wall only while shut and until it is
// found, takes the monkey's first touch while open, and the dark behind it swallows clicks; the clock
// ticks on for the whole visit and the pendulum swings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modes/game_i_spy.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/items.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::tamers_trailer {
// Declared here because no included header gives it; SetUp registers its address as the room's
// maker.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// clang-format off
const std::vector<std::string> kAnimals = {
    "bear_1", "bear_2", "bear_3", "bear_4", "butterfly", "camel", "cat_1", "cat_2", "cat_3", "cat_4",
    "cat_5", "dog", "elephant_1", "elephant_2", "elephant_3", "elephant_4", "elephant_5", "fur_seal",
    "giraffe", "hare", "horse_1", "horse_2", "jaguar", "lion_1", "lion_2", "lion_3", "monkey_1",
    "monkey_2", "squirrel", "walrus", "zebra"};
// clang-format on
constexpr const char* kRoomItems[] = {"background",    "pendulum", "lion_3_part_1",  "lion_3_part_2",
                                      "door_obstacle", "door",     "door_selection", "greenery"};
// The door's x in the layout, which is its shut place. Open, it stands kShift to the left, at 722
// - 52 = 670.
constexpr float kDoorX = 722;
constexpr float kShift = 52;

// Adds the room's sound folder, so tests name a sound by its bare file name.
bool SfxPlayed(std::string_view sound) {
  return testing::StageTest::Played("sfx/tamers_trailer/" + std::string(sound));
}

// Builds the room from a generated layout and brings it up with the story text still showing.
// Tests that need the search call StartSearch, and those that touch the lion or the monkey then
// call AskForLionAndMonkey, since the search's own draw may leave them out.
class TamersTrailerTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    // Counts up the x of the things that don't ride on the door. The choices below advance it just
    // for those: background gets 10, pendulum 20, and the door's pieces leave it alone.
    int x = 0;
    // Writes the layout entry and the picture together, so no item is placed without one.
    auto add = [&](const std::string& item, float at) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(at) + "\" y=\"300\"/>";
      WritePicture("scenes/tamers_trailer/main/" + item, 20, 20);
    };
    for (const char* item : kRoomItems)
      add(item, std::string_view(item).starts_with("door") ? kDoorX : x += 10);
    // The monkey hangs on the door's handle, 20 to the right of the door's own x, so it sits at
    // 742 when shut and 690 when open.
    for (const std::string& item : kAnimals) add(item, item == "monkey_1" ? kDoorX + 20 : x += 10);
    files.AddResource("scenes/tamers_trailer/layout.xml", room + "</items></layout>");
    for (const char* sound : {"clock", "door_sliding"})
      WriteSound(std::string("sfx/tamers_trailer/") + sound);
    for (const char* picture :
         {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/combination_key"})
      WritePicture(picture, 100, 100);
    for (const std::string& item : kAnimals)
      tessel::gSDK::StringTable["item_" + tessel::GetItemType(item)] = std::vector<std::string>(8, "animal");
    tessel::gSDK::StringTable["item_combination_key"] = std::vector<std::string>(8, "key");
    RegisterScene("tamers_trailer", &scenes::tamers_trailer::Make);
    // Comes last: the layout, pictures, sounds and words must be in place before the room is
    // entered.
    map("tamers_trailer");
    PlaySeconds(2);
  }

  void StartSearch() {
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "find_all_items");
  }

  // The search draws 17 of its 31 animals and shows six words at a time; these tests need the lion and
  // the monkey listed, so the running search is set up again over those two alone.
  static void AskForLionAndMonkey() {
    // Init comes first to drop the search that is already running. The limits, 6 words and 17
    // animals, both exceed the two items added, so neither is left out.
    modes::ISpyGame.Init();
    modes::ISpyGame.AddItems({"lion_3", "monkey_1"}, true);
    modes::ISpyGame.Setup(6, 17);
  }

  static float X(std::string_view item) { return TopLeft(item).x; }
  // Exact comparison works because 722 and 670 are whole numbers a float holds exactly. A door
  // anywhere between is neither shut nor open, so both helpers also tell that the slide has ended.
  static bool DoorShut() { return X("door") == kDoorX; }
  static bool DoorOpen() { return X("door") == kDoorX - kShift; }
};

TEST_F(TamersTrailerTest, TheDoorStartsOpenWithTheLionHiddenAndItsHeadPeeking) {
  EXPECT_TRUE(DoorOpen());
  EXPECT_EQ(X("door_selection"), kDoorX - kShift);
  EXPECT_EQ(X("monkey_1"), kDoorX + 20 - kShift);
  EXPECT_FALSE(tessel::GetVisible("lion_3"));
  EXPECT_TRUE(tessel::GetVisible("lion_3_part_1"));
  for (const char* hidden : {"lion_3_part_2", "door_selection"})
    EXPECT_FALSE(tessel::GetVisible(hidden)) << hidden;
  EXPECT_FALSE(SfxPlayed("door_sliding")) << "the set-up opens the door silently";
}

TEST_F(TamersTrailerTest, TheDoorSlidesBothWaysWithItsMonkeyAndSwapsTheLionsUntilItIsFound) {
  StartSearch();
  AskForLionAndMonkey();
  // The door starts open, so the first click shuts it. An odd number of slides leaves it shut,
  // which the click on lion_3 after the loop needs.
  for (const bool shut : {true, false, true}) {
    // Clears the tracks of the slide before, so the sound checked below belongs to this click.
    tessel::gAudioSystem.ReleaseTracks();
    ClickOn("door");
    PlayFrames(1);
    EXPECT_EQ(DoorShut(), shut);
    EXPECT_EQ(X("monkey_1"), kDoorX + 20 - (shut ? 0 : kShift));
    EXPECT_EQ(X("door_selection"), kDoorX - (shut ? 0 : kShift));
    EXPECT_TRUE(SfxPlayed("door_sliding"));
    EXPECT_EQ(tessel::GetVisible("lion_3"), shut);
    EXPECT_EQ(tessel::GetVisible("lion_3_part_1"), !shut);
  }
  ASSERT_TRUE(CurrentScene()->OnMouseClick("lion_3"));
  PlaySeconds(3);
  // One slide each way: the first opens the door, where the peeking part used to show, and the
  // second shuts it, where the whole lion did.
  for (int slide = 0; slide < 2; ++slide) {
    ClickOn("door");
    PlayFrames(1);
    EXPECT_FALSE(tessel::GetVisible("lion_3_part_1")) << "found, the lion peeks out no more";
    EXPECT_FALSE(tessel::GetVisible("lion_3"));
  }
}

TEST_F(TamersTrailerTest, TheMonkeysFirstTouchWhileOpenShutsTheDoorAndTheSecondFindsIt) {
  StartSearch();
  AskForLionAndMonkey();
  // The click is taken, yet the monkey is not counted as found: this touch is spent on shutting
  // the door.
  EXPECT_TRUE(CurrentScene()->OnMouseClick("monkey_1"));
  PlayFrames(1);
  EXPECT_TRUE(DoorShut());
  EXPECT_FALSE(modes::ISpyGame.IsPicked("monkey_1"));
  EXPECT_TRUE(CurrentScene()->OnMouseClick("monkey_1"));
  EXPECT_TRUE(modes::ISpyGame.IsPicked("monkey_1"));
  EXPECT_TRUE(DoorShut()) << "a touch on the monkey never opens the door";
}

TEST_F(TamersTrailerTest, TheDarkBehindTheDoorSwallowsClicks) {
  StartSearch();
  // The first pass uses the door as it starts, open; the second shuts it beforehand. The click is
  // taken both times and the door stays where it was.
  for (const bool shut : {false, true}) {
    if (shut) ClickOn("door");
    EXPECT_TRUE(CurrentScene()->OnMouseClick("door_obstacle"));
    EXPECT_EQ(DoorShut(), shut);
  }
  // False hands the click on, unlike the obstacle's true.
  EXPECT_FALSE(CurrentScene()->OnMouseClick("door")) << "the door's own click goes on to the search";
}

TEST_F(TamersTrailerTest, TheClockTicksOnAndThePendulumSwings) {
  std::vector<float> angles;
  // Twenty samples two frames apart, with the story text still up: the pendulum doesn't wait for
  // the search.
  for (int n = 0; n < 20; ++n) {
    PlayFrames(2);
    angles.push_back(tessel::gSDK::GetObject("pendulum")->rotation);
  }
  EXPECT_TRUE(SfxPlayed("clock")) << "the 100 ms tick is still on after seconds: it loops";
  float low = angles.front(), high = angles.front();
  for (float angle : angles) {
    // The swing is at most 2.5 to either side; the small extra allows for float rounding.
    EXPECT_LE(std::abs(angle), 2.5f + 1e-4f);
    low = std::min(low, angle);
    high = std::max(high, angle);
  }
  // A swing to one side alone could spread over 2.5 at most, so more than 4 proves angles of both
  // signs.
  EXPECT_GT(high - low, 4.0f) << "it swings to both sides";
}

}  // namespace
}  // namespace stage
