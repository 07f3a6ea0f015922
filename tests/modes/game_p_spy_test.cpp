/*
 * Drives a search in which objects are counted by kind, with the inventory lent to the search to
 * show one kind per slot and a counter beside it. The player's own items are set aside meanwhile
 * and come back when the search ends or the scene is left. Clicks reach the game through the
 * task's click callback, and the task moves on only when the picks are done or skipped and the
 * time after the last pick has run out.
 */
#include "modes/game_p_spy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "support/modes_fixture.h"
#include "support/scripted_random.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The set-up differs between tests, so it is passed in and runs when the task starts, not when the
// records are built.
std::vector<stage::TaskRecord> CountTasks(std::function<void()> setup) {
  return {{.name = "find_all_items",
           .onStart = std::move(setup),
           .onRun = [] { gPSpy.Update(); },
           .isDone = [] { return gPSpy.CheckDone(); },
           .onClick = [](std::string_view item) { return gPSpy.ItemClick(item); }},
          {.name = "after"}};
}

class PSpyTest : public testing::ModesTest {
 protected:
  // Slots count from 1 in the order in which the kinds were added: ticket, clamp, lamp.
  static std::string Counter(int slot) { return Label("item_counter_" + std::to_string(slot)); }

  // Tickets, clamps and the lamp; `tickets` of the three tickets are needed.
  void Count(int tickets = 3, std::function<void()> after = {}) {
    // `carried` is read when the scene is set up, so a test has to fill it before calling Count.
    EnterTent({.setup = [this] { ui::gInventory.AddItems(carried); },
               .tasks = CountTasks([tickets, after] {
                 gPSpy.Init();
                 gPSpy.AddItemType("ticket", tickets);
                 gPSpy.AddItemType("clamp", 2);
                 gPSpy.AddItemType("lamp", 1);
                 gPSpy.AddItems({"ticket_1", "ticket_2", "ticket_3", "clamp_1", "clamp_2", "lamp"});
                 gPSpy.Setup();
                 // Runs last, when the kinds and objects are registered and Setup is over, so a
                 // test can replace what those steps left in place.
                 if (after) after();
               })});
  }

  std::vector<std::string> carried;  // the player's inventory at the scene's start
};

TEST(PSpyKindTest, AnObjectBelongsToTheKindThatIsItsNameOrItsNameUpToAnUnderscore) {
  struct Case {
    const char* item;
    const char* kind;
    bool belongs;
  };
  // The kind has to end where the name ends or where an underscore follows. So coin_type_1 takes
  // coin_type_1_2 but not coin_type_10_2, where a 0 follows, and lamp does not take lampshade. A
  // name that itself ends in a number, such as wires_13, can be a kind of its own.
  for (const Case& c :
       {Case{"clamp_3", "clamp", true}, Case{"clamp", "clamp", true}, Case{"clamp_3", "lamp", false},
        Case{"coin_type_1_2", "coin_type_1", true}, Case{"coin_type_10_2", "coin_type_1", false},
        Case{"wires_13", "wires_13", true}, Case{"lampshade", "lamp", false}}) {
    EXPECT_EQ(BelongsToKind(c.item, c.kind), c.belongs) << c.item << " in " << c.kind;
  }
}

TEST_F(PSpyTest, EachPickCountsAtOnceACompleteKindLeavesTheInventoryAndTheSearchEndsTwoSecondsAfterTheLast) {
  carried = {"valve"};
  Count();
  EXPECT_TRUE(gPSpy.enable);
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("ticket", "clamp", "lamp"));
  EXPECT_TRUE(ui::gInventory.IsLocked());
  EXPECT_EQ(Counter(1), "0/3");
  EXPECT_EQ(Counter(2), "0/2");
  EXPECT_TRUE(ui::gHint.Action());

  TapItem("clamp_1");
  EXPECT_EQ(Counter(2), "1/2");
  EXPECT_TRUE(Played("sfx/click"));
  ASSERT_EQ(StrikesOf("inner_highlight").size(), 1u);
  EXPECT_EQ(StrikesOf("inner_highlight")[0].params.window, "item_selection");
  EXPECT_EQ(StrikesOf("inner_highlight")[0].params.x, 12 + 74 + 37);  // the second slot

  // "lamp" is its own kind: the clamps' kind does not take it.
  TapItem("lamp");
  EXPECT_EQ(Counter(3), "1/1");
  EXPECT_EQ(gPSpy.GetInfo("clamp")->found, 1);
  // The complete kind is still listed after 1.4 s and gone after 1.6 s, so its last count stays
  // readable for a moment before the slot is freed.
  PlaySeconds(1.4);
  EXPECT_EQ(ui::gInventory.items().size(), 3u);
  PlaySeconds(0.2);
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("ticket", "clamp"));
  EXPECT_EQ(Counter(3), "");

  for (const char* item : {"ticket_1", "ticket_2", "ticket_3", "clamp_2"}) TapItem(item);
  EXPECT_EQ(Counter(1), "3/3");
  PlaySeconds(1.9);
  EXPECT_EQ(CurrentStep(), "find_all_items");
  PlaySeconds(0.3);
  EXPECT_EQ(CurrentStep(), "after");
  EXPECT_FALSE(gPSpy.enable);
  // The kinds are gone and the player has the items of before again.
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("valve"));
  EXPECT_FALSE(ui::gInventory.IsLocked());
  EXPECT_FALSE(ui::gHint.Action());
}

TEST_F(PSpyTest, LeavingTheSceneDuringTheSearchLeavesThePlayersItemsWithTheWorld) {
  carried = {"valve", "rope"};
  Count();
  TapItem("ticket_1");
  ASSERT_THAT(ui::gInventory.items(), ElementsAre("ticket", "clamp", "lamp"));
  // No kind is complete at this point, so it is leaving the scene that brings the items back, not
  // the end of the search.
  EnterYard();
  EXPECT_FALSE(gPSpy.enable);
  EXPECT_THAT(ui::gInventory.items(), ElementsAre("valve", "rope"));
}

TEST_F(PSpyTest, AKindTakesNoMoreThanItNeedsAndTheHintPointsOnlyAtObjectsStillWanted) {
  Count(2);
  TapItem("ticket_1");
  TapItem("ticket_2");
  ForgetSounds();
  TapItem("ticket_3");
  EXPECT_EQ(Counter(1), "2/2");
  // IsClickable does not tell whether a pick would count: the spare ticket is still clickable
  // though its kind is full.
  EXPECT_TRUE(gPSpy.IsClickable("ticket_3"));
  EXPECT_FALSE(Played("sfx/click"));

  // The spare ticket cannot be counted, so it is no hint. Of the candidates in name order the draw takes
  // the last: the lamp, where ticket_3 would follow it if it counted.
  circus_test::ScriptedRandom random({4});
  // Three candidates remain: clamp_1, clamp_2 and lamp. The scripted 4 would reach ticket_3 if the
  // spare were listed as a fourth.
  gPSpy.Hint();
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 1u);
  EXPECT_EQ(HintAnchor(StrikesOf("ispy_hint_casual")[0], {"ticket_3", "clamp_1", "clamp_2", "lamp"}), "lamp");
  EXPECT_EQ(gPSpy.gfxid, StrikesOf("ispy_hint_casual")[0].id);
}

TEST_F(PSpyTest, TheScenesEffectAndSoundReplaceTheDefaultsAndSkipEndsTheSearchWhenThePickWindowCloses) {
  std::vector<std::string> effects;
  int sounds = 0;
  Count(3, [&] {
    gPSpy.SetEffect([&](std::string_view item) { effects.emplace_back(item); });
    gPSpy.SetSFX([&] { ++sounds; });
    gPSpy.SetSFX({});  // keeps the scene's sound
  });
  ForgetSounds();
  TapItem("ticket_2");
  EXPECT_THAT(effects, ElementsAre("ticket_2"));
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Played("sfx/click"));
  EXPECT_FALSE(Played("sfx/win"));

  // The pick just before opened the two-second window, and Skip does not cut it short.
  gPSpy.Skip();
  PlaySeconds(1.9);
  EXPECT_EQ(CurrentStep(), "find_all_items");
  PlaySeconds(0.3);
  EXPECT_EQ(CurrentStep(), "after");
  // The player carried nothing into the scene, so nothing may stay behind from the kinds.
  EXPECT_THAT(ui::gInventory.items(), IsEmpty());
}

}  // namespace
}  // namespace modes
