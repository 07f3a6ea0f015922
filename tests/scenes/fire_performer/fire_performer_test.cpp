// Flint's trailer on stand-in pictures: the search over the room, the table and the net, the talk that
// waits for the outro and the pass that waits for the talk, and the shadow that breathes over the room.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "interface/interface_zoom_windows.h"
#include "modes/game_i_spy.h"
#include "stage/scene.h"
#include "stage/scene_switch.h"
#include "stage/scene_tasker.h"
#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/stage_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace scenes::fire_performer {
// Runs the trailer scene from its opening click through the item search to the closing talk, using
// small generated pictures. SetUp builds the room and table layouts, enters the scene and lets it
// settle; StartSearch then clicks on to the search. From there the tests read the search's rules
// through modes::ISpyGame and steer by the current task's name. Progress depends on clicks as well
// as time, so the loops that click or wait have a limit and an assertion after them.
std::unique_ptr<stage::Scene> Make();
}

namespace stage {
namespace {

// Sixteen room items and five on the table make 21. Numbered items share a word, and cane, hose,
// saw and pliers each cover two, which leaves the 17 words the search test expects.
const std::vector<std::string> kRoom = {
    "bulb",   "cane_1", "cane_2", "drill", "hat",         "welding_mask", "fireman_hat", "hose_1",
    "hose_2", "pliers", "saw_1",  "saw_2", "screwdriver", "toy_car",      "wrench",      "catching_net"};
const std::vector<std::string> kTable = {"ash_tray", "boxcutter", "pliers_2", "ruler", "scissors_3"};

class FirePerformerTest : public testing::StageTest {
 protected:
  void SetUp() override {
    std::string room = "<layout><items>";
    int x = 0;
    // The x counter is shared by both layouts and grows by 12 per item, so no two items get the
    // same place: background is at 12, and the table's first item, after 19 in the room, at 240.
    auto add = [&](const std::string& folder, std::string& layout, const std::string& item) {
      layout += "<item name=\"" + item + "\" x=\"" + std::to_string(x += 12) + "\" y=\"300\"/>";
      WritePicture("scenes/fire_performer/" + folder + "/" + item, 40, 40);
    };
    for (const char* item : {"background", "table", "darkness"}) add("main", room, item);
    for (const std::string& item : kRoom) add("main", room, item);
    files.AddResource("scenes/fire_performer/layout.xml", room + "</items></layout>");
    std::string table = "<layout><items>";
    for (const std::string& item : kTable) add("table", table, item);
    files.AddResource("scenes/fire_performer/table.xml", table + "</items></layout>");
    for (const char* picture :
         {"interface/usefulitem/usefulitem_dialog", "interface/usefulitem/catching_net"})
      WritePicture(picture, 100, 100);
    // The eight strings for a kind are identical, so whichever is picked reads the same, and the
    // tests can look for plain words such as "pliers".
    for (const char* kind :
         {"bulb", "cane", "drill", "hat", "welding_mask", "fireman_hat", "hose", "pliers", "saw",
          "screwdriver", "toy_car", "wrench", "catching_net", "ash_tray", "boxcutter", "ruler", "scissors"})
      tessel::gSDK::StringTable[std::string("item_") + kind] = std::vector<std::string>(8, kind);
    // Cleared before the scene is entered, so that a pass seen later was set by the scene.
    state::gGameState.Set("FirePerformerPass", false);
    RegisterScene("fire_performer", &scenes::fire_performer::Make);
    map("fire_performer");
    PlaySeconds(2);
  }

  // Clicks the background until the named task is no longer current, at most 20 times. If another
  // task is current it does nothing, so callers check the task that follows.
  void ClickThrough(const std::string& task) {
    for (int clicks = 0; CurrentTaskName() == task && clicks < 20; ++clicks) {
      CurrentScene()->OnMouseClick("background");
      PlaySeconds(0.6);
    }
  }

  void StartSearch() {
    ClickThrough("click_to_continue");
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(CurrentTaskName(), "find_all_items");
  }
};

TEST_F(FirePerformerTest, TheSearchDrawsSeventeenOfTheRoomTheTableAndTheNetWithTheNetAlwaysIn) {
  StartSearch();
  const modes::WordSearch& search = modes::ISpyGame.rules();
  std::set<std::string> pool;
  for (const auto& [item, picked] : search.Items()) pool.insert(item);
  std::set<std::string> expected(kRoom.begin(), kRoom.end());
  expected.insert(kTable.begin(), kTable.end());
  EXPECT_EQ(pool, expected);
  EXPECT_EQ(search.WordsCount().size(), 17u);
  EXPECT_EQ(search.WordsCount().at("pliers"), 2) << "the room's pliers and the table's share one word";
  EXPECT_EQ(search.WordsCount().at("scissors"), 1);
  EXPECT_TRUE(search.Obligatory().contains("catching_net"));
  EXPECT_EQ(search.ItemsUsed(), 17);
  // The net's word may be on the current list or among the words already used, so both are joined
  // before looking.
  std::vector<std::string> chosen = search.WordsUsed();
  chosen.insert(chosen.end(), search.CurrentWords().begin(), search.CurrentWords().end());
  EXPECT_TRUE(std::ranges::count(chosen, "catching_net")) << "the net is always searched for";
}

TEST_F(FirePerformerTest, ThePliersWordClearsOnlyWhenTheRoomsAndTheTablesAreBothFound) {
  StartSearch();
  // Play the search word by word until the pliers are listed, then find one pair at a time.
  for (int round = 0; round < 40 && modes::ISpyGame.GetWordIndex("pliers") == 0; ++round) {
    // Finds one item per round and then asks for the candidates again, since a find can change the
    // list. Names that start with "pliers" are passed over, which keeps both pairs for the steps
    // below.
    for (const std::string& item : modes::ISpyGame.rules().HintCandidates())
      if (item.rfind("pliers", 0) != 0 && modes::ISpyGame.CheckPickable(item) > 0) {
        ClickOn(item);
        PlaySeconds(1.5);
        break;
      }
  }
  ASSERT_GT(modes::ISpyGame.GetWordIndex("pliers"), 0) << "the pliers never came up";
  ClickOn("pliers");
  PlaySeconds(3);
  EXPECT_TRUE(modes::ISpyGame.IsPicked("pliers"));
  EXPECT_GT(modes::ISpyGame.GetWordIndex("pliers_2"), 0) << "one of two found: the word stays";
  // The second pair belongs to the table's layout, so its window is opened before the click.
  ASSERT_TRUE(ui::gWindowManager.OpenWindow("table"));
  PlaySeconds(1.2);
  ClickOn("pliers_2");
  PlaySeconds(3);
  EXPECT_TRUE(modes::ISpyGame.IsPicked("pliers_2"));
  EXPECT_FALSE(std::ranges::count(modes::ISpyGame.rules().CurrentWords(), "pliers"));
}

TEST_F(FirePerformerTest, TheTalkWaitsForTheOutroAndThePassForTheTalk) {
  StartSearch();
  // Ends the search without finding the items, as only what follows it matters here.
  modes::ISpyGame.Skip();
  PlaySeconds(3);
  // Allows up to 20 s for the outro, closing the reward's dialog whenever it is the current task.
  for (int tries = 0; CurrentTaskName() != "click_to_continue" && tries < 20; ++tries) {
    if (CurrentTaskName() == "useful_item") ClickOn("usefulitem_fade");  // the reward's dialog
    PlaySeconds(1);
  }
  ASSERT_EQ(CurrentTaskName(), "click_to_continue");
  // A long idle stretch: neither the talk nor the pass may come by time alone.
  PlaySeconds(20);
  EXPECT_EQ(CurrentTaskName(), "click_to_continue") << "the outro waits for its click";
  EXPECT_FALSE(state::gGameState.Get<bool>("FirePerformerPass"));
  ClickThrough("click_to_continue");
  ASSERT_EQ(CurrentTaskName(), "interaction");
  // Checked again as the talk begins, so the pass cannot have come from the outro's click.
  EXPECT_FALSE(state::gGameState.Get<bool>("FirePerformerPass"));
  ClickThrough("interaction");
  // Waits up to 120 frames, or 6 s, for the next scene to be named.
  for (int frames = 0; state::gNextScene.empty() && frames < 120; ++frames) PlayFrames(1);
  EXPECT_TRUE(state::gGameState.Get<bool>("FirePerformerPass"));
  EXPECT_EQ(state::gNextScene, "outsideshow");
}

TEST_F(FirePerformerTest, TheShadowBreathesBetweenATenthAndNineTenths) {
  // Each starts at the opposite end, so the first frame replaces both.
  float low = 1, high = 0;
  for (int frame = 0; frame < 140; ++frame) {  // 7 s, more than one wave
    PlayFrames(1);
    // The timer is read after the frame has played. A sine of 1 gives a wave of 1 and an alpha of
    // 0.9, a sine of 0 gives 0.5, and a sine of -1 gives 0.1.
    const double wave = std::sin(tessel::gTimer * 7 / tessel::MC_2PI) / 2 + 0.5;
    const float alpha = tessel::GetAlpha("darkness");
    EXPECT_NEAR(alpha, 0.1 + 0.8 * wave, 1e-3) << "at " << tessel::gTimer;
    low = std::min(low, alpha);
    high = std::max(high, alpha);
  }
  // The 0.02 of slack is for frames that fall beside the wave's turning points.
  EXPECT_LT(low, 0.12f);
  EXPECT_GT(high, 0.88f);
}

}  // namespace
}  // namespace stage
