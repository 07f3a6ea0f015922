// The kitchen on the last day, on stand-in pictures: the oven doors swing open and shut with their clank
// every time, and the cupboards and drawers each open with their own sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::kitchen {
// The scene's factory is declared here by hand, so that SetUp can register it without a header.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// The order sets the places: x grows by 10 per item, so background stands at 10 and
// hint_passage_pantry at 100, and the nine cabinets follow from 110 to 190.
constexpr const char* kRoomItems[] = {"background",         "oven_1",           "oven_2",
                                      "oven_1_selection",   "oven_2_selection", "oven_door_1_opened",
                                      "oven_door_2_opened", "flowers",          "passage_pantry",
                                      "hint_passage_pantry"};

// Takes the bare sound name and adds the kitchen's folder. The tests release the tracks before
// each action, so that a sound from an earlier one is not counted.
bool SfxPlayed(std::string_view sound) {
  return testing::StageTest::Played("sfx/kitchen/" + std::string(sound));
}

// Brings each test to the point where the story text is gone and the item search is running.
class KitchenTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    // Writes the layout entry and its picture together, so that no item of the room is left
    // without an image.
    auto add = [&](const std::string& item, int x) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"300\"/>";
      WritePicture("scenes/kitchen/main/" + item, 60, 60);
    };
    int x = 0;
    for (const char* item : kRoomItems) add(item, x += 10);
    for (int n = 1; n <= 9; ++n) add("cabinet_" + std::to_string(n), x += 10);
    files.AddResource("scenes/kitchen/layout.xml", room + "</items></layout>");
    // Every cabinet window has a layout file and a picture folder of its own. For cabinet_3 these
    // are cabinet_3.xml and cabinet_3/cabinet_3_inside, both under scenes/kitchen.
    for (int n = 1; n <= 9; ++n) {
      const std::string group = "cabinet_" + std::to_string(n);
      files.AddResource(
          "scenes/kitchen/" + group + ".xml",
          "<layout><items><item name=\"" + group + "_inside\" x=\"300\" y=\"200\"/></items></layout>");
      WritePicture("scenes/kitchen/" + group + "/" + group + "_inside", 40, 40);
    }
    for (const char* sound : {"cabinet", "door_close", "drawer", "oven_door"})
      WriteSound(std::string("sfx/kitchen/") + sound);
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/frying_pan"})
      WritePicture(picture, 100, 100);
    // The search begins once the story text is clicked away: every word it may show.
    for (const char* kind :
         {"chili_pepper", "chopper_knife", "chopsticks", "cinnamon",      "corkscrew",     "cutting_board",
          "grater",       "griddle_pan",   "kettle",     "kitchen_brush", "kitchen_knife", "ladle",
          "nutmeg",       "oranges",       "paper_bag",  "ceramic_jar",   "saucepan",      "seasoning_set",
          "teapot",       "towel",         "frying_pan"})
      tessel::gSDK::StringTable[std::string("item_") + kind] = std::vector<std::string>(8, kind);
    // Layouts, pictures, sounds and strings are all in place by now, and the scene must be
    // registered before map can enter it by name.
    RegisterScene("kitchen", &scenes::kitchen::Make);
    map("kitchen");
    PlaySeconds(2);
    CurrentScene()->OnMouseClick("background");  // past the story text
    PlaySeconds(1);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // scene stuck in its intro.
    ASSERT_EQ(gSceneTasker.GetTaskLabel(), "find_all_items");
  }
};

TEST_F(KitchenTest, AnOvenDoorOpensAndShutsWithItsClankEveryTime) {
  EXPECT_TRUE(tessel::GetVisible("oven_1"));
  EXPECT_FALSE(tessel::GetVisible("oven_door_1_opened"));
  EXPECT_FALSE(tessel::GetVisible("oven_1_selection"));
  // The third round opens the door again after it was shut, which shows that the sound and the
  // swap of pictures are not spent on first use.
  for (const bool open : {true, false, true}) {
    tessel::gAudioSystem.ReleaseTracks();
    // The shut oven and its opened door replace each other, so the click has to go to whichever of
    // the two is showing.
    ClickOn(open ? "oven_1" : "oven_door_1_opened");
    PlayFrames(2);
    EXPECT_EQ(tessel::GetVisible("oven_door_1_opened"), open);
    EXPECT_EQ(tessel::GetVisible("oven_1"), !open);
    EXPECT_TRUE(SfxPlayed("oven_door")) << (open ? "opening" : "shutting");
  }
  EXPECT_TRUE(tessel::GetVisible("oven_2")) << "the other oven stays shut";
}

TEST_F(KitchenTest, CupboardsAndDrawersOpenWithTheirOwnSounds) {
  struct Case {
    int window;
    const char* sound;
  };
  // Window 9 is a drawer by its sound, while 1 and 5 are cupboards. All three shut with the same
  // door_close.
  for (const Case c : {Case{1, "cabinet"}, Case{5, "cabinet"}, Case{9, "drawer"}}) {
    const std::string window = "cabinet_" + std::to_string(c.window);
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.OpenWindow(window);
    PlaySeconds(1);
    ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), window);
    EXPECT_TRUE(SfxPlayed(c.sound)) << window;
    // Released again between opening and closing, so that door_close can only come from the
    // closing.
    tessel::gAudioSystem.ReleaseTracks();
    ui::gWindowManager.CloseActiveWindow();
    PlaySeconds(1);
    EXPECT_TRUE(SfxPlayed("door_close")) << window;
  }
}

}  // namespace
}  // namespace stage
