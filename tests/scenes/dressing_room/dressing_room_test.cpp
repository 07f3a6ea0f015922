// The dressing room on stand-in pictures: which visit the pass flag picks, and parts put onto the figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::dressing_room {
// Enter registers this factory; map then builds the scene through it.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// All eight have a place on the figure in the close-up, but the mask has no item in the room.
constexpr const char* kParts[] = {"costume_part_1", "costume_part_2", "costume_part_3", "costume_part_4",
                                  "costume_part_5", "costume_part_6", "costume_part_7", "mask"};

// Enter builds the room and the figure's close-up and starts the chosen visit, so each test calls
// it first; TaskNames then shows which steps that visit was given.
class DressingRoomTest : public testing::StageTest {
 protected:
  void Enter(bool clownPass) {
    std::string room = "<layout><items>";
    auto add = [&](const std::string& item) {
      room += "<item name=\"" + item + "\" x=\"100\" y=\"100\"/>";
      WritePicture("scenes/dressing_room/main/" + item, 40, 40);
    };
    for (const char* item : {"background", "light", "mannequin", "costume", "trousers", "hat_5", "mask_4",
                             "passage_clowns_makeup_room", "hint_passage_clowns_makeup_room"})
      add(item);
    // The mask is left out of the room layout; its picture is written further down among those of
    // the useful item.
    for (const char* part : kParts)
      if (std::string(part) != "mask") add(part);
    files.AddResource("scenes/dressing_room/layout.xml", room + "</items></layout>");
    std::string closeUp = "<layout><items><item name=\"manikin\" x=\"300\" y=\"200\"/>";
    WritePicture("scenes/dressing_room/mannequin/manikin", 60, 200);
    for (const char* part : kParts) {
      // The item that appears on the figure is the part's name with "_stand" added, so
      // costume_part_4 shows as costume_part_4_stand.
      const std::string stand = std::string(part) + "_stand";
      closeUp += "<item name=\"" + stand + "\" x=\"300\" y=\"200\"/>";
      WritePicture("scenes/dressing_room/mannequin/" + stand, 60, 60);
    }
    files.AddResource("scenes/dressing_room/mannequin.xml", closeUp + "</items></layout>");
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/mask"})
      WritePicture(picture, 100, 100);
    // Comes before map because the scene picks its visit from the flag while it is being set up.
    state::gGameState.Set("ClownPass", clownPass);
    RegisterScene("dressing_room", &scenes::dressing_room::Make);
    map("dressing_room");
  }

  // Keeps the order of the task list, which the second visit's test relies on when it looks at the
  // last name.
  static std::vector<std::string> TaskNames() {
    std::vector<std::string> names;
    for (const TaskRecord& task : gSceneTasker.TaskList()) names.push_back(task.name);
    return names;
  }
};

TEST_F(DressingRoomTest, TheFirstVisitKeepsTheCurtainsOpenAndHidesTheDressedCostume) {
  Enter(false);
  EXPECT_TRUE(state::gSceneTransition);
  EXPECT_FALSE(tessel::GetVisible("costume"));
  for (const char* item : {"costume_part_1", "costume_part_7", "mask_4"})
    EXPECT_TRUE(tessel::GetVisible(item));
  const auto names = TaskNames();
  // Looks for the steps anywhere in the list, so tasks added before or between them do not break
  // the test.
  for (const char* step : {"find_all_items", "gather_costume", "interaction"})
    EXPECT_NE(std::find(names.begin(), names.end(), step), names.end()) << step;
}

TEST_F(DressingRoomTest, TheSecondVisitShowsTheCostumePlaysNoSearchAndClosesTheCurtains) {
  Enter(true);
  EXPECT_FALSE(state::gSceneTransition);
  EXPECT_TRUE(tessel::GetVisible("costume"));
  for (const char* item : {"costume_part_1", "costume_part_4", "costume_part_7", "mask_4"})
    EXPECT_FALSE(tessel::GetVisible(item)) << item;
  const auto names = TaskNames();
  for (const char* step : {"find_all_items", "gather_costume"})
    EXPECT_EQ(std::find(names.begin(), names.end(), step), names.end()) << step;
  // The list must end with the callback step, and so must not be empty.
  EXPECT_EQ(names.back(), "callback");
}

TEST_F(DressingRoomTest, APartThatDoesNotFitYetStaysInHandWithAPromptAndOneThatFitsGoesOn) {
  Enter(false);
  // The parts go straight into the bag, which saves playing the search first.
  for (const char* part : kParts) ui::gInventory.AddItem(part);
  Scene& scene = *CurrentScene();
  ui::gInventory.SetUsable("costume_part_1");
  // False means the scene did not take the use at all. The mannequin in the room is not the
  // manikin of the close-up, and no target is no better; neither brings up a prompt.
  EXPECT_FALSE(scene.OnUse("costume_part_1", "mannequin"));
  EXPECT_FALSE(scene.OnUse("costume_part_1", std::nullopt));
  EXPECT_FALSE(ui::gPrompting.animate);
  // The collar goes over the smock: refused, still held, and Vera says so.
  EXPECT_TRUE(scene.OnUse("costume_part_1", "manikin"));
  EXPECT_TRUE(ui::gPrompting.animate);
  // OnUse returns true for a refused part as well as for one that goes on, so the hand, the bag
  // and the figure have to tell the two apart.
  EXPECT_EQ(ui::gInventory.itemUsable(), "costume_part_1");
  EXPECT_NE(ui::gInventory.GetItemIndex("costume_part_1"), 0);
  EXPECT_FALSE(tessel::GetVisible("costume_part_1_stand"));

  ui::gInventory.SetUsable("costume_part_4");
  EXPECT_TRUE(scene.OnUse("costume_part_4", "manikin"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("costume_part_4"), 0);
  // A part that fits leaves both the bag and the hand.
  EXPECT_EQ(ui::gInventory.itemUsable(), "");
  // The part takes a moment to appear on the figure, so its visibility is checked after the wait.
  PlaySeconds(0.6);
  EXPECT_TRUE(tessel::GetVisible("costume_part_4_stand"));
  // The same part that was refused above is accepted now that costume_part_4 is on, so the order
  // of dressing made the difference.
  ui::gInventory.SetUsable("costume_part_1");
  EXPECT_TRUE(scene.OnUse("costume_part_1", "manikin"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("costume_part_1"), 0);
}

}  // namespace
}  // namespace stage
