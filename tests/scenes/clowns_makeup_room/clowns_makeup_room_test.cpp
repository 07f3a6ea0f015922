// The make-up room on stand-in pictures: the search, the face painted through the close-up's palette and
// brush, the bow tie, the skip, and the pass that sends the dressing room on to its second visit.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_zoom_windows.h"
#include "scenes/clowns_makeup_room/makeup.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_achievements.h"
#include "state/game_state.h"
#include "support/stage_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace scenes::clowns_makeup_room {
// SetUp hands this factory to RegisterScene; the declaration must match the scene's own definition
// or the test will not link.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

using scenes::clowns_makeup_room::ColourOf;
using scenes::clowns_makeup_room::Region;
using scenes::clowns_makeup_room::Regions;

// These names serve as layout items, picture files, click targets and the source of the search
// words, so renaming one changes all four. The number at the end matters too: bracelet_1 to
// bracelet_3 share the word "bracelet".
const std::vector<std::string> kRoomFindables = {"bank_note",
                                                 "boa",
                                                 "bracelet_1",
                                                 "bracelet_2",
                                                 "bracelet_3",
                                                 "chicken",
                                                 "clown_1",
                                                 "clown_2",
                                                 "clown_3",
                                                 "clown_6",
                                                 "compact_disc_1",
                                                 "compact_disc_2",
                                                 "cube",
                                                 "cup",
                                                 "eye_contour_line",
                                                 "feather_1",
                                                 "feather_2",
                                                 "hair_grip",
                                                 "hand_mirror_1",
                                                 "mascara",
                                                 "napkins",
                                                 "perfume",
                                                 "phone",
                                                 "powder_1",
                                                 "powder_2",
                                                 "powder_3",
                                                 "powder_4",
                                                 "powder_5",
                                                 "rose",
                                                 "razor",
                                                 "sponge",
                                                 "tie_bow_1",
                                                 "tie_bow_2",
                                                 "tie_bow_3",
                                                 "makeup_brush_4",
                                                 "makeup_brush_5",
                                                 "makeup_brush_6",
                                                 "makeup_brush_7",
                                                 "makeup_brush_8",
                                                 "makeup_brush_9",
                                                 "makeup_brush_10",
                                                 "makeup_brush_11",
                                                 "makeup_brush_12",
                                                 "makeup_brush_13"};
// The first of each pair names both the layout file and the picture folder, as in drawer_1.xml and
// drawer_1/powder_6; the second lists what lies inside.
const std::vector<std::pair<std::string, std::vector<std::string>>> kDrawers = {
    {"drawer_1", {"powder_6"}},
    {"drawer_2", {"feather_3", "feather_4", "feather_5", "scissors"}},
    {"drawer_3", {"hand_mirror_2", "ruler"}}};
// Where the tie rests before any painting. The layout places it here and TieRise measures from
// here, so both have to use the same constants.
constexpr float kTieX = 480, kTieY = 520;

// Builds the room, its drawers and the close-up of the head from generated layouts and blank
// pictures, enters the scene, and leaves each test at the start of the search. Tests then call
// SearchAndOpenTheHead to reach the painting, and ToTheEnd once the face is finished.
class ClownsMakeupRoomTest : public testing::StageTest {
 protected:
  // Layouts, pictures, words and sounds are all put in place before map enters the scene at the
  // end, so that whatever the scene asks for on entry is already there.
  void SetUp() override {
    std::string room = "<layout><items>";
    // Writes the layout entry and the picture together, so an item cannot have one without the
    // other.
    const auto add = [&](const std::string& item, int x, int y, int size) {
      room += "<item name=\"" + item + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/>";
      WritePicture("scenes/clowns_makeup_room/main/" + item, size, size);
    };
    add("background", 0, 0, 64);
    int x = 20;
    // x grows by 20 before each use, so the first item stands at 40 and the 44th at 900, and the
    // five below continue from 920. The 30 px pictures overlap, which does no harm because the
    // tests click by name and not by position.
    for (const std::string& item : kRoomFindables) add(item, x += 20, 300, 30);
    for (const char* item : {"flowers", "makeup", "drawer_1", "drawer_2", "drawer_3"})
      add(item, x += 20, 500, 40);
    files.AddResource("scenes/clowns_makeup_room/layout.xml", room + "</items></layout>");

    // Everything in a drawer lies on the same spot, again because clicks go by name.
    for (const auto& [drawer, items] : kDrawers) {
      std::string group = "<layout><items>";
      for (const std::string& item : items) {
        group += "<item name=\"" + item + "\" x=\"400\" y=\"300\"/>";
        WritePicture("scenes/clowns_makeup_room/" + drawer + "/" + item, 30, 30);
      }
      files.AddResource("scenes/clowns_makeup_room/" + drawer + ".xml", group + "</items></layout>");
    }
    std::string head = "<layout><items>";
    // Like add, but for the close-up, with separate width and height because its parts are not all
    // square.
    const auto part = [&](const std::string& item, int px, int py, int width, int height) {
      head +=
          "<item name=\"" + item + "\" x=\"" + std::to_string(px) + "\" y=\"" + std::to_string(py) + "\"/>";
      WritePicture("scenes/clowns_makeup_room/makeup/" + item, width, height);
    };
    part("makeup_background", 150, 112, 200, 200);
    // A region's x and y are its middle, so a 20 px picture is placed 10 px up and left of them.
    for (const Region& region : Regions())
      part(std::string(region.item), region.x - 10, region.y - 10, 20, 20);
    // The shadow starts 4 px right of the tie and 6 px below it; the first test counts on that 6
    // when it checks that the shadow rises too.
    part("bow_tie_shadow", static_cast<int>(kTieX) + 4, static_cast<int>(kTieY) + 6, 60, 30);
    part("bow_tie", static_cast<int>(kTieX), static_cast<int>(kTieY), 60, 30);
    int pot = 200;
    for (const auto& colour : scenes::clowns_makeup_room::Colours())
      part(std::string(colour.name) + "_color", pot += 70, 600, 50, 50);
    // The marker's tip, its top-left corner, rests 2 px above and left of the face's point.
    part("cursor_brush", 536, 356, 60, 90);
    files.AddResource("scenes/clowns_makeup_room/makeup.xml", head + "</items></layout>");

    // The words of the search: an item's kind is its name up to a "_" before a digit.
    const auto word = [](const std::string& item) {
      // For "makeup_brush_10" the first "_" stands before a letter and is passed over, the second
      // stands before a digit, and the result is "makeup_brush". A name such as "bank_note" has no
      // digit after its "_" and is returned whole.
      for (std::size_t at = item.find('_'); at != std::string::npos; at = item.find('_', at + 1))
        if (at + 1 < item.size() && std::isdigit(static_cast<unsigned char>(item[at + 1])))
          return item.substr(0, at);
      return item;
    };
    for (const std::string& item : kRoomFindables)
      tessel::gSDK::StringTable.insert({"item_" + word(item), {item}});
    // Drawer items go through the same rule, so powder_6 comes under "item_powder" along with the
    // powders of the room.
    for (const auto& [drawer, items] : kDrawers)
      for (const std::string& item : items) tessel::gSDK::StringTable.insert({"item_" + word(item), {item}});
    WriteSound("sfx/clowns_makeup_room/brush_stroke");
    for (const char* picture :
         {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/makeup_brush"})
      WritePicture(picture, 100, 100);
    // The name has to be registered before map can be asked for it.
    RegisterScene("clowns_makeup_room", &scenes::clowns_makeup_room::Make);
    map("clowns_makeup_room");
    // The scene gets time to open, and one click on the background then brings it to the search,
    // the task SearchAndOpenTheHead expects first.
    PlaySeconds(1.5);
    Continue();
  }

  static void Click(const std::string& item) { CurrentScene()->OnMouseClick(item); }
  // A click inside the open close-up, as the zoom windows pass it on.
  static void ClickInHead(const std::string& item) { ui::gWindowManager.OnMouseClick(item); }
  // The two frames after the click give the scene a chance to act on it before the test looks
  // again.
  void Continue() {
    Click("background");
    PlayFrames(2);
  }

  // CurrentTask counts from 1, so task 1 is list[0]. An index of 0 or one past the list gives an
  // empty name, which equals none of the names the tests compare with.
  static std::string Task() {
    const int index = gSceneTasker.CurrentTask();
    const auto& list = gSceneTasker.TaskList();
    if (index < 1 || index > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index - 1)].name;
  }

  // Every object picked wherever its word shows, the reward taken, and the head opened.
  void SearchAndOpenTheHead() {
    // ASSERT macros return from the function they stand in, so this helper has to be void; a
    // failure here ends the helper itself.
    ASSERT_EQ(Task(), "find_all_items");
    // Which words are showing is not looked up: each round clicks everything and then waits 2.5 s
    // for the words to change. The loop ends once the task moves on, and 40 rounds without that
    // fail the assertion after it.
    for (int round = 0; round < 40 && Task() == "find_all_items"; ++round) {
      for (const std::string& item : kRoomFindables) Click(item);
      // The drawers' contents are clicked by name without opening the drawers first.
      for (const auto& [drawer, items] : kDrawers)
        for (const std::string& item : items) Click(item);
      PlaySeconds(2.5);
    }
    ASSERT_EQ(Task(), "useful_item");
    // The reward shows, then a click takes it.
    for (int wait = 0; wait < 10 && Task() == "useful_item"; ++wait) {
      // The wait comes before the click because the fade cannot take one until the reward is up;
      // if a click comes too early, the next turn of the loop tries again.
      PlaySeconds(1);
      Click("usefulitem_fade");
    }
    PlaySeconds(1.5);
    ASSERT_EQ(Task(), "open_mannequin_head");
    // GetItemIndex gives 0 for an item that is not in the bag, so anything else means the brush
    // was received.
    EXPECT_NE(ui::gInventory.GetItemIndex("makeup_brush"), 0);
    EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("drawer_1"));
    ASSERT_TRUE(ui::gWindowManager.OpenWindow("makeup"));
    PlaySeconds(1.2);
    ASSERT_EQ(Task(), "do_face");
  }

  // Fill channels run from 0 to 1 and palette channels from 0 to 255, hence the division. The
  // tolerance of 0.001 is below one palette step, 1/255 or about 0.0039, so neighbouring shades
  // still differ. A missing item or an unknown colour name counts as not showing.
  static bool Shows(const Region& region, std::string_view colour) {
    const engine::DisplayObject* item = tessel::gSDK::GetObject(region.item);
    const auto rgb = ColourOf(colour);
    return item && rgb && std::abs(item->fill.r - static_cast<float>(rgb->r) / 255) < 1e-3f &&
           std::abs(item->fill.g - static_cast<float>(rgb->g) / 255) < 1e-3f &&
           std::abs(item->fill.b - static_cast<float>(rgb->b) / 255) < 1e-3f;
  }
  // y grows downwards, so the rise is the rest position minus the present one: a tie at y 450 has
  // risen 520 - 450 = 70.
  static float TieRise() { return kTieY - TopLeft("bow_tie").y; }

  // The stories after the face, to the scene's end.
  void ToTheEnd() {
    // Stops as soon as the pass flag is set. If it never is, the loop ends after four stories and
    // the caller's check of ClownPass fails.
    for (int story = 0; story < 4 && !state::gGameState.Get<bool>("ClownPass"); ++story) {
      Continue();
      PlaySeconds(1);
    }
  }
};

TEST_F(ClownsMakeupRoomTest, TheFaceTakesItsColoursAndTheTieRisesToTheChin) {
  SearchAndOpenTheHead();
  EXPECT_EQ(ui::gInventory.GetItemIndex("makeup_brush"), 0) << "the brush leaves the bag for the painting";
  EXPECT_NEAR(tessel::GetAlpha("cursor_brush"), 1, 1e-3);

  ClickInHead("fawn_color");
  // The wait outlasts the brush stroke and the tie's movement, so the checks see final colours and
  // places.
  PlaySeconds(0.6);
  EXPECT_TRUE(Shows(Regions()[0], "fawn"));
  // One region right lifts the tie by a twelfth of its full 70 px, about 5.83 px.
  EXPECT_NEAR(TieRise(), 70.f / 12, 1e-3);
  // The shadow started at 526, so it should now stand at about 520.17.
  EXPECT_NEAR(kTieY + 6 - TopLeft("bow_tie_shadow").y, 70.f / 12, 1e-3) << "the shadow goes with it";

  // The brush moves on to the nose, its tip 2 px above and left of the nose's point.
  ClickInHead("cursor_brush");
  PlaySeconds(0.6);
  const Region& nose = Regions()[1];
  EXPECT_NEAR(TopLeft("cursor_brush").x, static_cast<float>(nose.x) - 2, 0.5);
  EXPECT_NEAR(TopLeft("cursor_brush").y, static_cast<float>(nose.y) - 2, 0.5);

  ClickInHead("green_color");
  PlaySeconds(0.6);
  EXPECT_TRUE(Shows(nose, "green"));
  // Green is not what the nose needs, so the tie stays where the face alone had lifted it.
  EXPECT_NEAR(TieRise(), 70.f / 12, 1e-3);

  // Around the cycle once more, everything right; the face was right already and stays so.
  for (std::size_t k = 1; k <= Regions().size(); ++k) {
    // k starts at 1 because the brush is already on the nose, region 1. The last k equals the
    // number of regions, and the remainder brings it back to region 0, the face.
    const Region& region = Regions()[k % Regions().size()];
    ClickInHead(std::string(region.needs) + "_color");
    // After the last region the brush is left where it is: the face is finished then, and there is
    // nowhere further to go.
    if (k < Regions().size()) {
      ClickInHead("cursor_brush");
      PlaySeconds(0.6);
    }
  }
  PlaySeconds(0.6);
  for (const Region& region : Regions()) EXPECT_TRUE(Shows(region, region.needs)) << region.item;
  EXPECT_NEAR(TieRise(), 70, 1e-3);
  // Gives the tasker a chance to notice the finished face and leave do_face.
  PlayFrames(2);
  EXPECT_NE(Task(), "do_face");
  EXPECT_TRUE(state::gAchievements.IsComplete("makeup"));
  // The other half of the achievement check: a face painted by hand must not be marked as skipped.
  EXPECT_FALSE(state::gGameState.Get<bool>("skip_minigame"));

  ToTheEnd();
  // An empty name means that no close-up is open any more, so the head's window was closed along
  // the way.
  EXPECT_TRUE(ui::gWindowManager.GetActiveWindow().empty());
  EXPECT_TRUE(ui::gWindowManager.IsWindowUndetected("makeup"));
  EXPECT_TRUE(state::gGameState.Get<bool>("ClownPass"));
}

TEST_F(ClownsMakeupRoomTest, TheSkipFinishesTheFaceWithoutTheAchievementAndTheStoryGoesOn) {
  SearchAndOpenTheHead();
  ClickInHead("orange_color");  // the face painted wrong first
  // The hint holds the skip as a callable while the face is being painted. It is checked before
  // use because calling an empty std::function throws.
  const std::function<void()> skip = ui::gHint.Action();
  ASSERT_TRUE(skip);
  skip();
  PlaySeconds(0.6);
  for (const Region& region : Regions()) EXPECT_TRUE(Shows(region, region.needs)) << region.item;
  EXPECT_NEAR(TieRise(), 70, 1e-3);
  EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
  PlayFrames(2);
  EXPECT_NE(Task(), "do_face");
  // Same finished face and same tie as in the test above, but here the skip flag is set and the
  // achievement has to stay open.
  EXPECT_FALSE(state::gAchievements.IsComplete("makeup"));
  ToTheEnd();
  EXPECT_TRUE(state::gGameState.Get<bool>("ClownPass"));
}

}  // namespace
}  // namespace stage
