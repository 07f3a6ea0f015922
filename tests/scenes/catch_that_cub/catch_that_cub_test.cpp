// The dark room on stand-in pictures: the light follows a hovering mouse as well as a pressed one, finds a
// place only by resting on it, and finds nothing before the intro's text has been read.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/display_object.h"
#include "modes/game_i_spy.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "support/stage_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"

namespace scenes::catch_that_cub {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// The places' top-left corners; each picture is 40 x 40.
constexpr engine::Point kPlaces[] = {{200, 200}, {600, 220}, {820, 400}, {300, 500},
                                     {700, 600}, {120, 640}, {460, 420}};

class CatchThatCubTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items><item name=\"background\" x=\"0\" y=\"0\"/>";
    WritePicture("scenes/catch_that_cub/main/background", 64, 48);
    for (int n = 1; n <= 7; ++n) {
      const engine::Point at = kPlaces[n - 1];
      for (const std::string& item : {"lurking_place_" + std::to_string(n), "light_" + std::to_string(n)}) {
        room += "<item name=\"" + item + "\" x=\"" + std::to_string(static_cast<int>(at.x)) + "\" y=\"" +
                std::to_string(static_cast<int>(at.y)) + "\"/>";
        WritePicture("scenes/catch_that_cub/main/" + item, 40, 40);
      }
    }
    files.AddResource("scenes/catch_that_cub/layout.xml", room + "</items></layout>");
    WritePicture("scenes/catch_that_cub/main/flashlight", 512, 512);
    WriteSound("music/light_circus_5");
    auto& strings = tessel::gSDK::StringTable;
    strings["item_lurking_place"] = {"tiger cub"};
    strings["catch_that_cub_intro"] = {"Pitch dark."};
    strings["catch_that_cub_outro"] = {"Found you!"};
    RegisterScene("catch_that_cub", &scenes::catch_that_cub::Make);
    map("catch_that_cub");
    PlaySeconds(1.5);  // the intro pause; the story text is up
  }

  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  // The story text read: the light comes on and the search begins.
  void ReadTheIntro() {
    CurrentScene()->OnMouseClick("background");
    PlayFrames(4);
    ASSERT_EQ(Task(), "find_all_items");
  }

  // A point of the room in content coordinates, as the pointer reports it.
  static engine::Point OnScreen(engine::Point room) {
    return tessel::gSDK::GetObject("gamescene")->LocalToContent(room);
  }
  static engine::Point Middle(int n) { return {kPlaces[n - 1].x + 20, kPlaces[n - 1].y + 20}; }

  // The mouse moved there with no button down.
  static void Hover(engine::Point room) { tessel::gSDK::DispatchPointerMove(OnScreen(room)); }

  static engine::Point LightMiddle() {
    const engine::Point corner = tessel::GetPosition("flashlight_group");
    return {corner.x + 128, corner.y + 128};
  }

  static bool Found(int n) { return modes::ISpyGame.IsPicked("lurking_place_" + std::to_string(n)); }
};

// A desktop's mouse moves the pointer record only while pressed; the light follows it all the same.
TEST_F(CatchThatCubTest, TheLightFollowsAHoveringMouseAndFindsThePlaceItRestsOn) {
  ReadTheIntro();
  EXPECT_FLOAT_EQ(tessel::GetAlpha("flashlight_group"), 0.8f);
  EXPECT_TRUE(tessel::GetVisible("flashlight"));
  EXPECT_FALSE(tessel::GetVisible("flashlight_black"));
  EXPECT_FALSE(tessel::GetVisible("light_4"));
  Hover(Middle(4));
  PlaySeconds(6);
  EXPECT_LT(std::hypot(LightMiddle().x - Middle(4).x, LightMiddle().y - Middle(4).y), 32);
  EXPECT_TRUE(Found(4));
  EXPECT_FALSE(tessel::GetVisible("lurking_place_4"));
  EXPECT_TRUE(tessel::GetVisible("light_4"));
  EXPECT_NEAR(tessel::GetAlpha("light_4"), 0.8f, 1e-3);
  for (int n : {1, 2, 3, 5, 6, 7}) EXPECT_FALSE(Found(n)) << n;
}

// A press that drags (a finger on a touch screen) steers the light too, and clicks find nothing.
TEST_F(CatchThatCubTest, APressedDragSteersTheLightAndAClickFindsNothing) {
  ReadTheIntro();
  CurrentScene()->OnMouseClick("lurking_place_2");
  PlayFrames(2);
  EXPECT_FALSE(Found(2));
  EXPECT_TRUE(tessel::GetVisible("lurking_place_2"));

  const engine::Point from = OnScreen({512, 300}), to = OnScreen(Middle(2));
  engine::DispatchTouch({.phase = engine::TouchPhase::kBegan, .id = 0, .point = from, .start = from});
  engine::DispatchTouch({.phase = engine::TouchPhase::kMoved, .id = 0, .point = to, .start = from});
  PlaySeconds(6);
  EXPECT_TRUE(Found(2));
  engine::DispatchTouch({.phase = engine::TouchPhase::kEnded, .id = 0, .point = to, .start = from});
}

// Until the intro's text is read the room stays dark: the square moves, the light is off, nothing is found.
TEST_F(CatchThatCubTest, NothingIsFoundBeforeTheIntroIsRead) {
  EXPECT_TRUE(tessel::GetVisible("flashlight_black"));
  EXPECT_FALSE(tessel::GetVisible("flashlight"));
  const engine::Point start = tessel::GetPosition("flashlight_group");
  Hover(Middle(1));
  PlaySeconds(6);
  EXPECT_NE(tessel::GetPosition("flashlight_group").x, start.x);
  EXPECT_LT(std::hypot(LightMiddle().x - Middle(1).x, LightMiddle().y - Middle(1).y), 32);
  EXPECT_FALSE(modes::ISpyGame.available);
  EXPECT_TRUE(tessel::GetVisible("lurking_place_1"));
  // Read now, with the light already resting there, the place is found at once.
  ReadTheIntro();
  PlayFrames(2);
  EXPECT_TRUE(Found(1));
}

// Found everywhere, the dark lifts and every place's light comes up in full.
TEST_F(CatchThatCubTest, AfterTheSeventhPlaceTheRoomIsLit) {
  ReadTheIntro();
  for (int n = 1; n <= 7; ++n) {
    Hover(Middle(n));
    for (int frame = 0; frame < 200 && !Found(n); ++frame) PlayFrames(1);
    ASSERT_TRUE(Found(n)) << n;
  }
  PlaySeconds(3);  // the last word leaves the list and the pick window closes
  ASSERT_EQ(Task(), "click_to_continue");
  PlaySeconds(2);
  EXPECT_NEAR(tessel::GetAlpha("flashlight_group"), 0, 1e-3);
  for (int n = 1; n <= 7; ++n) EXPECT_NEAR(tessel::GetAlpha("light_" + std::to_string(n)), 1, 1e-3) << n;
}

}  // namespace
}  // namespace stage
