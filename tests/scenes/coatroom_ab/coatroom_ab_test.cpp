// The abandoned coatroom on stand-in pictures: the second visit, which the playthrough cannot reach
// before the lost and found exists, and the roly-poly toy.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"

namespace scenes::coatroom_ab {
// Enter registers this factory under the scene's name.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

constexpr const char* kRoomItems[] = {
    "mirror",  "mirror_selection", "weeble",     "weeble_shadow_1", "weeble_shadow_2",      "light_1",
    "light_2", "darkness",         "water_spot", "passage_hall_ab", "hint_passage_hall_ab", "photo"};
constexpr const char* kMirrorItems[] = {"contour", "coatroom_mirror", "mirror_glow", "ray_1",
                                        "ray_2",   "ray_3",           "spider"};

// Enter does the work that SetUp does elsewhere, because each test has to choose the visit before
// the scene is built.
class CoatroomAbTest : public testing::StageTest {
 protected:
  // Sets up the room, the mirror's close-up, the photo pictures and the creak, then enters the
  // scene as the first visit (false) or as the return from the lost and found (true).
  void Enter(bool backFromLostAndFound) {
    std::string room = "<layout><items>";
    for (const char* item : kRoomItems) {
      room += "<item name=\"" + std::string(item) + "\" x=\"100\" y=\"100\"/>";
      WritePicture(std::string("scenes/coatroom_ab/main/") + item, 100, 100);
    }
    files.AddResource("scenes/coatroom_ab/layout.xml", room + "</items></layout>");
    std::string mirror = "<layout><items>";
    auto add = [&](const std::string& item) {
      mirror += "<item name=\"" + item + "\" x=\"300\" y=\"200\"/>";
      WritePicture("scenes/coatroom_ab/mirror/" + item, 60, 60);
    };
    for (const char* item : kMirrorItems) add(item);
    // Each of the 13 shards needs two items, the loose piece and the place it belongs in.
    for (int n = 1; n <= 13; ++n) {
      add("part_" + std::to_string(n) + "_place");
      add("part_" + std::to_string(n));
    }
    files.AddResource("scenes/coatroom_ab/mirror.xml", mirror + "</items></layout>");
    WriteSound("ambients/wooden_creak");
    WritePicture("interface/photos/photo_dialog", 400, 300);
    WritePicture("interface/photos/photo_2", 300, 200);
    // Has to be set before map, since the scene chooses its visit from this flag as it starts.
    state::gGameState.Set("LostFoundPass", backFromLostAndFound);
    RegisterScene("coatroom_ab", &scenes::coatroom_ab::Make);
    map("coatroom_ab");
  }
};

TEST_F(CoatroomAbTest, BackFromTheLostAndFoundTheMirrorIsOnlyAMirror) {
  Enter(true);
  EXPECT_TRUE(state::gSceneTransition) << "the way back to the hall keeps the curtains open";
  EXPECT_FALSE(tessel::GetVisible("mirror"));
  EXPECT_FALSE(tessel::GetVisible("mirror_selection"));
  // Stricter than being hidden: on this visit the items of the close-up must not exist at all.
  for (const char* item : kMirrorItems) EXPECT_FALSE(tessel::IsItemExists(item)) << item;
}

TEST_F(CoatroomAbTest, OnTheFirstVisitTheMirrorWaitsToBeOpened) {
  Enter(false);
  EXPECT_FALSE(state::gSceneTransition) << "the way into the last day closes the curtains";
  EXPECT_TRUE(tessel::GetVisible("mirror"));
  for (const char* item : kMirrorItems) EXPECT_TRUE(tessel::IsItemExists(item)) << item;
}

// However often it is pushed the toy rocks at most its full swing, and left alone it comes to rest.
TEST_F(CoatroomAbTest, TheRolyPolyToyRocksNoWiderThanAFullPushAndSettles) {
  Enter(true);
  // All 30 pushes come before the next frame is played, so the toy has no time to calm down
  // between them.
  for (int push = 0; push < 30; ++push) CurrentScene()->OnMouseClick("weeble");
  double widest = 0;
  for (int frame = 0; frame < 100; ++frame) {
    PlayFrames(1);
    // The toy leans both ways, so the size of the angle is compared and not its sign.
    widest = std::max(widest, std::abs(static_cast<double>(tessel::GetAngle("weeble"))));
  }
  // The lower bound shows that the toy really swung; without it a toy that never moved would pass
  // the limit of 3 degrees.
  EXPECT_GT(widest, 2.5);
  EXPECT_LE(widest, 3 + 1e-3);
  PlaySeconds(61);
  EXPECT_NEAR(tessel::GetAngle("weeble"), 0, 1e-3);
  // The shadow turns with the toy, so it has to come to rest as well.
  EXPECT_NEAR(tessel::GetAngle("weeble_shadow_1"), 0, 1e-3);
}

}  // namespace
}  // namespace stage
