// The animals' kitchen on stand-in pictures: what the arrival puts into the inventory and takes out,
// what the search leaves hidden and what it closes for good, and Rada's six things going back onto
// their outlines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_usefulitem.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_contour.h"
#include "modes/game_i_spy.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "state/state_hooks.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::animals_kitchen {
// Declared here by hand, so its name and namespace have to match the definition, or the test does
// not link.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Enter gives each of these a picture and a place in the room. Numbered objects share one word:
// bone_1 to bone_3 all go by item_bone.
constexpr const char* kRoomFinds[] = {
    "apple",        "banana",     "basket",       "bone_1",        "bone_2",         "bone_3",
    "can_opener_1", "saucepan",   "casserole_2",  "cat_scratcher", "cooking_pot",    "cutting_board",
    "frying_pan_2", "funnel_1",   "funnel_2",     "grater_1",      "grater_2",       "hare",
    "jug_1",        "jug_2",      "jump_rope",    "kettle",        "kitchen_hammer", "ladle_1",
    "ladle_2",      "leaf",       "meat_chopper", "milk_3",        "mixer",          "monkey",
    "pet_ball_1",   "pet_ball_2", "pet_ball_3",   "pet_brush",     "plant",          "scales",
    "fan_blades",   "umbrella_2", "pet_bowl_2"};
// These go into the locker's own layout, all at one spot, which is enough because no test clicks
// them.
constexpr const char* kLockerFinds[] = {"bicycle",       "cheese",         "cherries", "chess_piece_1",
                                        "chess_piece_2", "coffee_grinder", "eggs",     "ladle_3",
                                        "oil_lamp",      "palm",           "umbrella", "yin_yang"};
// Five of these are in the inventory on arrival; pet_bowl is there once the search and its dialog
// are over. Each has an outline of the same name with "_contour" added, and the tests build the
// targets from that suffix.
const std::vector<std::string> kRadasThings = {"receipt_book", "catching_net",     "mitten",
                                               "pet_bowl",     "food_ingredients", "frying_pan"};

// Builds the kitchen and leads it through its steps in a fixed order: Enter, StartSearch,
// FinishSearch, then Use for the outlines. StartSearch and FinishSearch assert the step they
// reach, but a failed ASSERT leaves only the helper it stands in, so the test body goes on and may
// fail again further down.
class AnimalsKitchenTest : public testing::StageTest {
 protected:
  // The scene switch carries the inventory through the game data, as the game does.
  AnimalsKitchenTest() { ui::InstallInventoryHooks(); }
  ~AnimalsKitchenTest() override { state::Hooks() = saved_; }

  // Layouts, pictures, words and the carried items are all in place before the scene is entered,
  // because the arrival already works on them. The two seconds at the end let it play out.
  void Enter(const std::vector<std::string>& carried) {
    std::string room = "<layout><items>";
    int x = 0;
    auto add = [&](const std::string& item) {
      // x grows before it is used: background stands at 4, light at 8, locker at 12. The pictures
      // overlap, which does not matter here because clicks name their item instead of a point.
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x += 4) + "\" y=\"300\"/>";
      WritePicture("scenes/animals_kitchen/main/" + item, 20, 20);
    };
    for (const char* item : {"background", "light", "locker"}) add(item);
    for (const char* item : kRoomFinds) add(item);
    for (const std::string& item : kRadasThings) {
      add(item + "_contour");
      add(item);
    }
    files.AddResource("scenes/animals_kitchen/layout.xml", room + "</items></layout>");
    std::string locker = "<layout><items>";
    for (const char* item : kLockerFinds) {
      locker += "<item name=\"" + std::string(item) + "\" x=\"400\" y=\"300\"/>";
      WritePicture(std::string("scenes/animals_kitchen/locker/") + item, 20, 20);
    }
    files.AddResource("scenes/animals_kitchen/locker.xml", locker + "</items></layout>");
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/pet_bowl"})
      WritePicture(picture, 100, 100);
    // The kinds are object names without their number. Each gets eight equal strings, so the word
    // reads the same whichever of the eight forms is asked for.
    for (const char* kind : {"apple",        "banana",         "basket",      "bone",
                             "can_opener",   "saucepan",       "casserole",   "cat_scratcher",
                             "cooking_pot",  "cutting_board",  "frying_pan",  "funnel",
                             "grater",       "hare",           "jug",         "jump_rope",
                             "kettle",       "kitchen_hammer", "ladle",       "leaf",
                             "meat_chopper", "milk",           "mixer",       "monkey",
                             "pet_ball",     "pet_brush",      "plant",       "scales",
                             "fan_blades",   "umbrella",       "pet_bowl",    "bicycle",
                             "cheese",       "cherries",       "chess_piece", "coffee_grinder",
                             "eggs",         "oil_lamp",       "palm",        "yin_yang",
                             "receipt_book", "catching_net",   "mitten",      "food_ingredients"})
      tessel::gSDK::StringTable[std::string("item_") + kind] = std::vector<std::string>(8, kind);
    // What the player carries in, as the game data holds it between scenes.
    state::gGameState.Set(state::kLightInventory, carried);
    RegisterScene("animals_kitchen", &scenes::animals_kitchen::Make);
    map("animals_kitchen");
    PlaySeconds(2);
  }

  // A click by the road a pointer's click takes.
  static void ClickOn(std::string_view item) {
    // OnSceneMouseClick takes no item, so the target has to be left in OnClick first.
    tessel::gGameWindow.OnClick = std::string(item);
    CurrentScene()->OnSceneMouseClick();
  }

  void StartSearch() {
    ClickOn("background");  // past the story text
    PlaySeconds(1);
    ASSERT_EQ(CurrentTaskName(), "find_all_items");
  }

  // The search finished at once, its dialog closed: the step of the outlines begins.
  void FinishSearch() {
    modes::ISpyGame.Skip();
    // The frame limit makes a search that does not close fail at the assertion below instead of
    // hanging the run.
    for (int frame = 0; frame < 400 && CurrentTaskName() != "useful_item"; ++frame) PlayFrames(1);
    ASSERT_EQ(CurrentTaskName(), "useful_item");
    for (int frame = 0; frame < 400 && CurrentTaskName() != "locate_items"; ++frame) {
      // Tried on every frame, since the dialog may not be listening yet when it first appears.
      if (ui::gUsefulItem.listen()) ClickOn("usefulitem_fade");
      PlayFrames(1);
    }
    ASSERT_EQ(CurrentTaskName(), "locate_items");
  }

  // The thing is put in hand before it is used, so a test can read itemUsable afterwards: still
  // the thing after a refusal, empty after a success.
  static bool Use(std::string_view held, std::string_view target) {
    ui::gInventory.SetUsable(held);
    return CurrentScene()->OnUse(held, target);
  }

 private:
  // Copied before the constructor's body runs, so it holds the hooks from before
  // InstallInventoryHooks. The destructor puts them back for the tests that follow.
  state::StateHooks saved_ = state::Hooks();
};

// The inventory before the scene is entered and the exact order of items wanted after it.
struct Arrival {
  std::vector<std::string> carried, expected;
};

// Adds the parameter to the same fixture, so the plain tests below can go on using it without one.
class AnimalsKitchenArrivalTest : public AnimalsKitchenTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(AnimalsKitchenArrivalTest, AppendsWhatIsMissingInOrderAndTakesTheKey) {
  Enter(GetParam().carried);
  EXPECT_THAT(ui::gInventory.items(), ElementsAreArray(GetParam().expected));
}

// In the second case frying_pan and mitten keep their order, the key goes, and receipt_book,
// catching_net and food_ingredients are added behind them. In the third nothing is missing, so
// nothing is added twice.
INSTANTIATE_TEST_SUITE_P(
    Carried, AnimalsKitchenArrivalTest,
    ::testing::Values(Arrival{{"combination_key"},
                              {"receipt_book", "catching_net", "mitten", "food_ingredients", "frying_pan"}},
                      Arrival{{"frying_pan", "combination_key", "mitten"},
                              {"frying_pan", "mitten", "receipt_book", "catching_net", "food_ingredients"}},
                      Arrival{{"receipt_book", "catching_net", "mitten", "food_ingredients", "frying_pan"},
                              {"receipt_book", "catching_net", "mitten", "food_ingredients", "frying_pan"}}));

TEST_F(AnimalsKitchenTest, TheOutlinesWaitForTheEndOfTheSearchAndTheLockerThenStaysShut) {
  Enter({});
  StartSearch();
  for (const std::string& item : kRadasThings) {
    EXPECT_FALSE(tessel::GetVisible(item)) << item;
    EXPECT_FALSE(tessel::GetVisible(item + "_contour")) << item;
  }
  // The locker is left open on purpose, so that the end of the search has a close-up to shut.
  ui::gWindowManager.OpenWindow("locker");
  PlaySeconds(1);
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "locker");

  FinishSearch();
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");
  EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("locker"));
  // Index 0 means that the item is not in the inventory.
  EXPECT_NE(ui::gInventory.GetItemIndex("pet_bowl"), 0);
  for (const std::string& item : kRadasThings) {
    EXPECT_TRUE(tessel::GetVisible(item)) << item;
    EXPECT_TRUE(tessel::GetVisible(item + "_contour")) << item;
  }
}

TEST_F(AnimalsKitchenTest, EachThingGoesOnlyOnItsOwnOutlineAndTheLastEndsTheStepASecondLater) {
  Enter({});
  StartSearch();
  FinishSearch();

  EXPECT_FALSE(Use("mitten", "frying_pan_contour"));
  // The kettle is no outline at all, so this covers a refusal by an ordinary object too.
  EXPECT_FALSE(Use("mitten", "kettle"));
  EXPECT_EQ(ui::gInventory.itemUsable(), "mitten") << "a refused thing stays in hand";
  EXPECT_NE(ui::gInventory.GetItemIndex("mitten"), 0);

  for (const std::string& item : kRadasThings) {
    ASSERT_TRUE(Use(item, item + "_contour")) << item;
    EXPECT_EQ(ui::gInventory.GetItemIndex(item), 0) << item;
    EXPECT_EQ(ui::gInventory.itemUsable(), "");
    PlaySeconds(0.2);
  }
  // Only 0.2 seconds have passed since the last thing was placed. The next second brings that to
  // 1.2, past the delay of one second.
  EXPECT_EQ(CurrentTaskName(), "locate_items") << "not at once";
  PlaySeconds(1);
  EXPECT_EQ(CurrentTaskName(), "click_to_continue");
  // Placing the things does not set the flag yet; it is set after the closing text has been
  // clicked away.
  EXPECT_FALSE(state::gGameState.Get<bool>("AnimalKitchenPass"));

  ClickOn("background");
  PlaySeconds(1);
  EXPECT_TRUE(state::gGameState.Get<bool>("AnimalKitchenPass"));
  // Stops as soon as the next scene is named; after 80 frames without one the comparison below
  // fails.
  for (int frames = 0; state::gNextScene.empty() && frames < 80; ++frames) PlayFrames(1);
  EXPECT_EQ(state::gNextScene, "outsideshow");
}

}  // namespace
}  // namespace stage
