// The illusionist's studio on stand-in pictures: the padlocks and the falling chains, the close-ups that
// set their things back on opening, and the trick with the wand and the hat, with the achievement for a
// game played without hints.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::illusionists_studio {
// Builds the studio's layouts, pictures and strings from the name tables below, then drives the
// real scene through them. The same tables feed the files, the strings and the clicks, so a name
// changed there changes in all three. A test enters the scene first, lets the helpers click until
// a named step of the story is current, and then checks what is visible, heard, held in the
// inventory or granted. The helpers send clicks to the scene by item name, and time moves only
// when a helper or test plays seconds.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using Items = std::vector<std::string>;

// These get a picture, a place in the room and a string for their word, and every search round
// clicks them all.
const Items kRoomFindables = {"butterfly", "handprint", "hat_1", "hat_2",      "puppy",
                              "question",  "rings_2",   "three", "winebottle", "magic_wand_1"};
// Room things that are never searched for: they need a picture and a place, but get no string and
// are not clicked by PlayToTheTrick.
const Items kRoomOthers = {"padlock_1",
                           "padlock_2",
                           "chains_1",
                           "chains_1a",
                           "chains_2",
                           "chains_3",
                           "aquarium_water",
                           "balloon",
                           "plant_1",
                           "plant_2",
                           "ball_2",
                           "spoor_1",
                           "spoor_2",
                           "closet_2_door_1",
                           "closet_2_door_1_shadow",
                           "portrait",
                           "closet_2_door_2_closed",
                           "portrait_closed",
                           "closet_2_door_2",
                           "closet_2_door_1_opened",
                           "shawl_2",
                           "shawl_3",
                           "cards_house",
                           "cards_house_empty",
                           "playing_cards_2",
                           "playing_cards_3",
                           "playing_cards_3_shadow",
                           "drawer",
                           "table_1",
                           "table_2",
                           "box_2",
                           "box_3",
                           "magic_box"};

// The name serves three ends: the close-up's window, the folder of its pictures and its layout
// file. The findables get strings and are clicked in the search; the others are only drawn.
struct Group {
  const char* name;
  Items findables, others;
};
const std::vector<Group> kGroups = {
    {"drawer", {"crayons_2", "egg", "napkin_1", "rope_1", "magic_wand_2"}, {}},
    {"table_1",
     {"bottle_cap", "calendar", "gloves", "rings_1", "spoon", "toothpicks"},
     {"flowers_expandable", "flowers"}},
    {"table_2",
     {"billiard_ball", "bulb", "candlestick", "carafe", "hat_3", "kettle", "rope", "scotch_tape",
      "shot_glass", "thread", "tin_can", "wineglass"},
     {"table_2_enlarge", "trick_hat_back", "tiger_cub", "trick_hat", "spoor_3", "spoor_4", "trick_magic_wand",
      "magic_item_2"}},
    {"box_2", {"magnet", "matchbox", "napkin_2"}, {}},
    {"box_3",
     {"cup", "heart", "lighter", "question_2", "spade", "sponge"},
     {"box_3_floor", "box_3_floor_opened"}},
    {"magic_box",
     {"coin", "scissors", "rope_4", "crayons_1", "plastic_bottle", "rope_3"},
     {"magic_box_handle", "magic_box_handle_back", "magic_box_drawer", "vase_2"}}};

// A part of table_2's others, hidden on a plain look at the table. The enlarged table is not in
// this list, so it needs its own check.
const Items kTrickItems = {"spoor_3",   "spoor_4",        "tiger_cub",
                           "trick_hat", "trick_hat_back", "trick_magic_wand"};

// The word of an item: its name up to the "_" before a digit.
std::string Word(const std::string& item) {
  // For "magic_wand_1" the last "_" stands before a digit, giving "magic_wand"; for "magic_wand"
  // it stands before "w", so the whole name stays. The cast is needed because isdigit is undefined
  // for negative char values.
  const std::size_t at = item.rfind('_');
  return at != std::string::npos && std::isdigit(static_cast<unsigned char>(item[at + 1]))
             ? item.substr(0, at)
             : item;
}

bool Visible(const std::string& item) {
  return tessel::GetVisible(item);
}

// Every test gets a freshly written set of files and a registered scene, but must call Enter
// itself, so that it can set state beforehand.
class IllusionistsStudioTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    int x = 0;
    // Both lambdas add to the same room text and the same x, so the animations carry on where the
    // items stop. The things lie 12 apart but are 30 wide, so neighbours overlap.
    auto add = [&](const std::string& item) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x += 12) + "\" y=\"300\"/>";
      WritePicture("scenes/illusionists_studio/main/" + item, 30, 30);
    };
    add("background");
    for (const std::string& item : kRoomFindables) add(item);
    for (const std::string& item : kRoomOthers) add(item);
    // The animations: the two fish and the seven stars, each with frames enough for its sequence.
    const auto animation = [&](const std::string& name, int frames) {
      // The layout's item has the suffix "_ani" while the frames do not: "star_1" gives the item
      // "star_1_ani" and the frames "star_1_1" to "star_1_8".
      room += "<item name=\"" + name + "_ani\" x=\"" + std::to_string(x += 12) + "\" y=\"200\"/>";
      std::vector<std::string> names;
      for (int n = 1; n <= frames; ++n) names.push_back(name + "_" + std::to_string(n));
      WriteAtlas("scenes/illusionists_studio/main/animations/" + name, names, 8);
    };
    animation("fish", 22);
    animation("fish_2", 20);
    for (int n = 1; n <= 7; ++n) animation("star_" + std::to_string(n), 8);
    files.AddResource("scenes/illusionists_studio/layout.xml", room + "</items></layout>");
    for (const Group& group : kGroups) {
      std::string layout = "<layout><items>";
      int gx = 200;
      // A copy, since the tables are constant; findables and others go into one layout, as the
      // scene loads them from one file per close-up.
      Items items = group.findables;
      items.insert(items.end(), group.others.begin(), group.others.end());
      for (const std::string& item : items) {
        layout += "<item name=\"" + item + "\" x=\"" + std::to_string(gx += 12) + "\" y=\"400\"/>";
        WritePicture(std::string("scenes/illusionists_studio/") + group.name + "/" + item, 30, 30);
      }
      files.AddResource(std::string("scenes/illusionists_studio/") + group.name + ".xml",
                        layout + "</items></layout>");
    }
    for (const char* sound : {"padlock_1_open", "padlock_2_open", "chains_fall", "applause"})
      WriteSound(std::string("sfx/illusionists_studio/") + sound);
    for (const char* picture : {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/magic_wand"})
      WritePicture(picture, 100, 100);
    Items findables = kRoomFindables;
    for (const Group& group : kGroups)
      findables.insert(findables.end(), group.findables.begin(), group.findables.end());
    // Several items can share a word. insert leaves a key that is already there alone, so hat_1,
    // hat_2 and hat_3 give one entry, "item_hat", holding "hat_1".
    for (const std::string& item : findables)
      tessel::gSDK::StringTable.insert({"item_" + Word(item), {item}});
    RegisterScene("illusionists_studio", &scenes::illusionists_studio::Make);
  }

  void Enter() {
    map("illusionists_studio");
    PlaySeconds(1.5);
  }

  static std::string Task() { return CurrentTaskName(); }
  static bool Click(const std::string& item) { return CurrentScene()->OnMouseClick(item); }

  // Clicks through story texts, talks and the wand's dialog until the step is current.
  void ClickUntil(const std::string& task) {
    // The cap of 30 turns a story that is stuck into a failed check instead of an endless loop.
    for (int click = 0; click < 30 && Task() != task; ++click) {
      // Both clicks go out on each pass because the loop does not ask whether a text or the wand's
      // dialog is up.
      Click("background");
      Click("usefulitem_fade");
      PlaySeconds(1);
    }
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(Task(), task);
  }

  // The search played out, each close-up opened for its things, the wand given, and the trick begun.
  void PlayToTheTrick(const std::string& leftOpen = {}) {
    // leftOpen names a close-up to open again once the search is over; empty leaves them all
    // closed.
    ClickUntil("find_all_items");
    // The test does not look up which things the search wants. It offers every findable in each
    // round and stops when the step changes.
    for (int round = 0; round < 30 && Task() == "find_all_items"; ++round) {
      for (const std::string& item : kRoomFindables) Click(item);
      for (const Group& group : kGroups) {
        ui::gWindowManager.OpenWindow(group.name);
        // crayons_1 and rope_3 stay hidden until the handle is clicked, so this must come before
        // the findables.
        if (std::string(group.name) == "magic_box") Click("magic_box_handle");
        for (const std::string& item : group.findables) Click(item);
        ui::gWindowManager.CloseActiveWindow();
      }
      PlaySeconds(2.5);
    }
    // This has to precede the last ClickUntil, so that the window is already open when the trick's
    // step arrives.
    if (!leftOpen.empty()) {
      ASSERT_TRUE(ui::gWindowManager.OpenWindow(leftOpen));
    }
    ClickUntil("find_tiger_cub");
  }
};

TEST_F(IllusionistsStudioTest, ThePadlocksOpenInEitherOrderAndTheChainsFallOnlyAfterTheSecond) {
  for (const Items& order : {Items{"padlock_1", "padlock_2"}, Items{"padlock_2", "padlock_1"}}) {
    // The second order depends on entering afresh: the first one ends with chains_3 visible and
    // the fall heard, and both are expected undone here.
    Enter();
    EXPECT_FALSE(Visible("chains_3"));
    Click(order[0]);
    EXPECT_TRUE(Played("sfx/illusionists_studio/" + order[0] + "_open"));
    EXPECT_FALSE(Visible(order[0]));
    // If clicks were counted instead of padlocks, this one would bring the chains down with the
    // other padlock still shut.
    Click(order[0]);  // a second click on the same spot opens nothing more
    PlaySeconds(1);
    EXPECT_TRUE(Visible("chains_1"));
    EXPECT_FALSE(Visible("chains_3"));
    EXPECT_FALSE(Played("sfx/illusionists_studio/chains_fall"));
    Click(order[1]);
    EXPECT_TRUE(Played("sfx/illusionists_studio/chains_fall"));
    PlaySeconds(0.6);
    for (const char* chain : {"chains_1", "chains_1a", "chains_2"}) EXPECT_FALSE(Visible(chain)) << chain;
    EXPECT_TRUE(Visible("chains_3"));
    EXPECT_NEAR(tessel::GetAlpha("chains_3"), 1, 1e-3);
  }
}

TEST_F(IllusionistsStudioTest, EachCloseUpSetsItsThingsBackOnOpeningAndTheRoomsSwitchersStartShut) {
  Enter();
  ClickUntil("find_all_items");  // past the story text and the talk, whose clicks the room does not see
  for (const char* shut : {"closet_2_door_1", "closet_2_door_2", "cards_house", "shawl_2", "portrait"})
    EXPECT_TRUE(Visible(shut)) << shut;
  for (const char* open : {"closet_2_door_2_closed", "closet_2_door_1_opened", "cards_house_empty", "shawl_3",
                           "portrait_closed", "playing_cards_2"})
    EXPECT_FALSE(Visible(open)) << open;

  // One case: the close-up, the item to click in it, and what that click reveals. The things are
  // checked as hidden, then shown, then hidden again after closing and reopening.
  struct Reset {
    const char* window;
    const char* item;
    Items opened;  // shown by a click on the item
  };
  for (const Reset& reset :
       {Reset{"magic_box", "magic_box_handle", {"magic_box_drawer", "crayons_1", "rope_3"}},
        Reset{"box_3", "box_3_floor", {"box_3_floor_opened"}},
        Reset{"table_1", "flowers_expandable", {"flowers"}}}) {
    ASSERT_TRUE(ui::gWindowManager.OpenWindow(reset.window));
    for (const std::string& item : reset.opened) EXPECT_FALSE(Visible(item)) << item;
    ClickOn(reset.item);
    for (const std::string& item : reset.opened) EXPECT_TRUE(Visible(item)) << item;
    ui::gWindowManager.CloseActiveWindow();
    ASSERT_TRUE(ui::gWindowManager.OpenWindow(reset.window));
    EXPECT_TRUE(Visible(reset.item)) << reset.window << " opens with its things set back";
    for (const std::string& item : reset.opened) EXPECT_FALSE(Visible(item)) << item;
    ui::gWindowManager.CloseActiveWindow();
  }

  // A plain look at the trick table shows its props, not the trick.
  ASSERT_TRUE(ui::gWindowManager.OpenWindow("table_2"));
  // The kettle stands for the ordinary props. Once the trick begins the picture is reversed: the
  // kettle is hidden and the hat and cub are shown.
  EXPECT_TRUE(Visible("kettle"));
  for (const std::string& item : kTrickItems) EXPECT_FALSE(Visible(item)) << item;
  EXPECT_FALSE(Visible("table_2_enlarge"));
}

TEST_F(IllusionistsStudioTest, TheWandMissesEverythingButTheHatAndTheCubRisesFromIt) {
  Enter();
  PlayToTheTrick();
  EXPECT_TRUE(state::gAchievements.IsComplete("sharp_eye")) << "no hint was used in any search";
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "table_2");
  EXPECT_TRUE(ui::gWindowManager.IsModalWindow("table_2"));
  for (const char* shown : {"tiger_cub", "trick_hat", "trick_hat_back", "spoor_3", "table_2_enlarge"})
    EXPECT_TRUE(Visible(shown)) << shown;
  for (const char* hidden : {"trick_magic_wand", "kettle", "table_2_background"})
    EXPECT_FALSE(Visible(hidden)) << hidden;
  // Index 0 means that the wand is not held, as the check after the successful use shows.
  ASSERT_NE(ui::gInventory.GetItemIndex("magic_wand"), 0);

  Scene& scene = *CurrentScene();
  // The result tells whether the use was taken up, not whether it worked: the spoon gives false,
  // while the wand gives true even on a wrong target or on no item at all.
  EXPECT_FALSE(scene.OnUse("spoon", "trick_hat")) << "only the wand does tricks";
  EXPECT_TRUE(scene.OnUse("magic_wand", "trick_hat_back"));
  EXPECT_TRUE(scene.OnUse("magic_wand", std::nullopt));
  EXPECT_NE(ui::gInventory.GetItemIndex("magic_wand"), 0) << "a miss leaves the wand in hand";

  // Read before the wand is used, since the rise is measured from here: 96 up, which is a smaller
  // y.
  const float y = tessel::GetPosition("tiger_cub").y;
  EXPECT_TRUE(scene.OnUse("magic_wand", "trick_hat"));
  EXPECT_EQ(ui::gInventory.GetItemIndex("magic_wand"), 0);
  EXPECT_TRUE(Played("sfx/illusionists_studio/applause"));
  PlaySeconds(2.1);
  EXPECT_NEAR(tessel::GetPosition("tiger_cub").y, y - 96, 0.5);
  EXPECT_TRUE(Visible("trick_magic_wand"));
  // At 2.1 s the cub is up but the step still holds; one more second, 3.1 s in all, takes it past
  // the end.
  EXPECT_EQ(Task(), "find_tiger_cub") << "the trick lasts a second past the rise";
  PlaySeconds(1);
  EXPECT_NE(Task(), "find_tiger_cub");
  EXPECT_TRUE(Played("sfx/illusionists_studio/applause")) << "the applause goes on under the talks";
}

// Here a close-up is left open as the trick begins: the trick table opens all the same.
TEST_F(IllusionistsStudioTest, AHintUsedInAnEarlierSearchWithholdsTheSharpEye) {
  // Set before the scene is entered, so it stands for a hint from an earlier search; the
  // achievement must look at the whole game, not just this room.
  state::gGameState.Set("ispy_hint_used", true);
  Enter();
  PlayToTheTrick("box_2");
  EXPECT_FALSE(state::gAchievements.IsComplete("sharp_eye"));
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "table_2");
  // The magnet belongs to box_2, so its absence shows that the close-up left open has made way for
  // the trick table.
  EXPECT_FALSE(Visible("magnet"));
  EXPECT_TRUE(Visible("trick_hat"));
}

}  // namespace
}  // namespace stage
