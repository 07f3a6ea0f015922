// The locker room on stand-in pictures: the darts at the board, and the keys on the utility room's door.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interface/interface_inventory.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::locker_room {
// Declared by hand so that SetUp can register the scene's factory; the name and namespace must
// match the definition or the test does not link.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// SetUp turns each name into both a layout item and a picture, so an item that a test asks about
// has to be listed here. The nine lockers are added by a loop instead.
constexpr const char* kRoomItems[] = {"background",
                                      "darts",
                                      "dart_1",
                                      "dart_2",
                                      "dart_3",
                                      "dart_table_1",
                                      "dart_table_2",
                                      "dart_table_3",
                                      "darts_on_floor",
                                      "passage_utility_room",
                                      "hint_passage_utility_room",
                                      "utility_room_door",
                                      "utility_room_door_selection",
                                      "bush_1",
                                      "bush_2"};

// GoogleTest makes a new fixture object for each test, so the room is written and entered anew
// before every test body.
class LockerRoomTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    // Adds one item to the layout and writes its picture under the same name, which keeps the two
    // in step. All items share the spot 100, 100; that is enough because the tests name the item
    // they act on instead of pointing at a place.
    auto add = [&](const std::string& item) {
      room += "<item name=\"" + item + "\" x=\"100\" y=\"100\"/>";
      WritePicture("scenes/locker_room/main/" + item, 60, 60);
    };
    for (const char* item : kRoomItems) add(item);
    for (int n = 1; n <= 9; ++n) add("locker_" + std::to_string(n));
    files.AddResource("scenes/locker_room/layout.xml", room + "</items></layout>");
    // Each locker also has a layout of its own with a single item: for n = 6 that is locker_6.xml,
    // holding locker_6_inside, with its picture in the locker_6 folder.
    for (int n = 1; n <= 9; ++n) {
      const std::string group = "locker_" + std::to_string(n);
      files.AddResource(
          "scenes/locker_room/" + group + ".xml",
          "<layout><items><item name=\"" + group + "_inside\" x=\"300\" y=\"200\"/></items></layout>");
      WritePicture("scenes/locker_room/" + group + "/" + group + "_inside", 40, 40);
    }
    for (const char* sound : {"locker_open", "darts_1", "darts_2", "darts_3", "darts_fall"})
      WriteSound(std::string("sfx/locker_room/") + sound);
    for (const char* picture :
         {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/locker_room_keys"})
      WritePicture(picture, 100, 100);
    // map looks the scene up by this name, so the registration has to come first.
    RegisterScene("locker_room", &scenes::locker_room::Make);
    map("locker_room");
  }

  static void Click(const char* item) { CurrentScene()->OnMouseClick(item); }
};

TEST_F(LockerRoomTest, ThreeDartsLandOneByOneAndTheBoardFallsASecondAfterTheThird) {
  EXPECT_FALSE(tessel::GetVisible("dart_1"));
  EXPECT_FALSE(tessel::GetVisible("darts_on_floor"));
  for (int n = 1; n <= 3; ++n) {
    const std::string dart = std::to_string(n);
    Click("darts");
    EXPECT_TRUE(tessel::GetVisible("dart_" + dart));
    EXPECT_FALSE(tessel::GetVisible("dart_table_" + dart));
  }
  // The board still hangs with its three darts; more clicks throw nothing and fell nothing sooner.
  Click("darts");
  // The two waits put the looks at 0.8 s and 1.2 s after the third dart, on either side of the
  // one-second delay, so a fall that comes too early or too late is caught.
  PlaySeconds(0.8);
  EXPECT_TRUE(tessel::GetVisible("darts"));
  EXPECT_FALSE(tessel::GetVisible("darts_on_floor"));
  PlaySeconds(0.4);
  for (const char* gone : {"darts", "dart_1", "dart_2", "dart_3"})
    EXPECT_FALSE(tessel::GetVisible(gone)) << gone;
  EXPECT_TRUE(tessel::GetVisible("darts_on_floor"));
  // It never comes back within the visit.
  Click("darts");
  PlaySeconds(2);
  EXPECT_FALSE(tessel::GetVisible("darts"));
  EXPECT_TRUE(tessel::GetVisible("darts_on_floor"));
}

TEST_F(LockerRoomTest, OnlyTheKeysOpenTheDoorAndOnlyTheDoor) {
  ui::gInventory.AddItem("locker_room_keys");
  // The hammer is held as well, so its refusal at the door comes from being the wrong item and not
  // from being absent.
  ui::gInventory.AddItem("hammer");
  Scene& scene = *CurrentScene();
  EXPECT_FALSE(scene.OnUse("hammer", "utility_room_door"));
  EXPECT_FALSE(scene.OnUse("locker_room_keys", "locker_6"));
  EXPECT_FALSE(scene.OnUse("locker_room_keys", std::nullopt));
  // An index of 0 means the item is not held: the refused uses must leave the keys in place, and
  // the one that opens the door takes them.
  EXPECT_NE(ui::gInventory.GetItemIndex("locker_room_keys"), 0);

  ui::gInventory.SetUsable("locker_room_keys");
  EXPECT_TRUE(scene.OnMouseEnter("utility_room_door"));
  EXPECT_TRUE(tessel::GetVisible("utility_room_door_selection"));
  EXPECT_TRUE(scene.OnUse("locker_room_keys", "utility_room_door"));
  EXPECT_FALSE(tessel::GetVisible("utility_room_door_selection"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("locker_room_keys"), 0);
  // The door gets 0.6 s to reach zero alpha, and the tolerance allows for rounding on the way.
  PlaySeconds(0.6);
  EXPECT_NEAR(tessel::GetAlpha("utility_room_door"), 0, 1e-3);
}

TEST_F(LockerRoomTest, TheDoorsFrameShowsOnHoverOnlyWithTheKeysInHand) {
  Scene& scene = *CurrentScene();
  EXPECT_FALSE(scene.OnMouseEnter("utility_room_door"));
  EXPECT_FALSE(tessel::GetVisible("utility_room_door_selection"));
  ui::gInventory.AddItem("locker_room_keys");
  ui::gInventory.SetUsable("locker_room_keys");
  // Having the keys in hand is not enough: the hover must also be over the door.
  EXPECT_FALSE(scene.OnMouseEnter("darts"));
  scene.OnMouseEnter("utility_room_door");
  EXPECT_TRUE(tessel::GetVisible("utility_room_door_selection"));
  EXPECT_TRUE(scene.OnMouseLeave("utility_room_door"));
  EXPECT_FALSE(tessel::GetVisible("utility_room_door_selection"));
}

}  // namespace
}  // namespace stage
