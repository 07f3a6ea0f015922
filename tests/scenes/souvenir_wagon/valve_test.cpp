// The souvenir wagon on stand-in pictures: the valve fits the broken cylinder only once its step has
// begun. Before that (the zoom still resetting after the search, say) it stays in the player's hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "interface/interface_inventory.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "support/stage_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::souvenir_wagon {
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// Each name serves as both layout item and picture. They all stand on the same spot, which does no
// harm here because the test names its target instead of clicking on a place.
constexpr const char* kRoomItems[] = {"gas_cylinder_1",
                                      "gas_cylinder_1_selection",
                                      "gas_cylinder_2",
                                      "valve_placed",
                                      "popcorn_machine_selection",
                                      "candy_floss_selection",
                                      "popcorn",
                                      "popcorn_shadow",
                                      "cotton_candy",
                                      "popcorn_in_cooker",
                                      "proxy_leaves",
                                      "closet"};

class SouvenirWagonTest : public testing::StageTest {
 protected:
  // Not a SetUp: the test calls it itself, and the layouts, pictures and sound must be written
  // before map enters the scene.
  void Enter() {
    std::string room = "<layout><items>";
    for (const char* item : kRoomItems) {
      room += "<item name=\"" + std::string(item) + "\" x=\"100\" y=\"100\"/>";
      WritePicture(std::string("scenes/souvenir_wagon/main/") + item, 100, 100);
    }
    files.AddResource("scenes/souvenir_wagon/layout.xml", room + "</items></layout>");
    // The closet is a close-up with a layout of its own, holding just the key.
    files.AddResource("scenes/souvenir_wagon/closet.xml",
                      "<layout><items><item name=\"key\" x=\"300\" y=\"200\"/></items></layout>");
    WritePicture("scenes/souvenir_wagon/closet/key", 40, 40);
    WriteSound("ambients/summer");
    WritePicture("interface/usefulitem/usefulitem_dialog", 400, 300);
    WritePicture("interface/usefulitem/valve", 100, 100);
    RegisterScene("souvenir_wagon", &scenes::souvenir_wagon::Make);
    map("souvenir_wagon");
  }
};

TEST_F(SouvenirWagonTest, TheValveStaysInHandUntilTheCylindersStepHasBegun) {
  Enter();
  // Time passes but nothing is clicked or found, so the scene is still short of the valve's step.
  PlaySeconds(2);
  ui::gInventory.AddItem("valve");
  // Adding only puts the valve in the inventory; picking it takes it in hand, as a player would
  // before using it.
  ui::gInventory.PickItem("valve");

  // False is the scene's refusal of the item.
  EXPECT_FALSE(CurrentScene()->OnUse("valve", "gas_cylinder_1"));
  EXPECT_FALSE(tessel::GetVisible("valve_placed"));
  // The refusal alone would not show that the valve was kept, so the inventory is searched for it
  // as well.
  const auto& items = ui::gInventory.items();
  EXPECT_NE(std::find(items.begin(), items.end(), "valve"), items.end()) << "the valve was spent";
}

}  // namespace
}  // namespace stage
