/*
 * Plays the word-list search as a scene step and checks its words, counter, hint, sounds and end.
 * Objects that differ only in their number share one word, and words beyond the available slots
 * wait in a pool. A pick registers at once, but its word and the counter follow 1.5 s later and
 * the pick window closes after 2 s, so the waits between the taps and the checks decide what each
 * test sees.
 */
#include "modes/game_i_spy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "interface/console_dialog.h"
#include "interface/game_common.h"
#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_zoom_windows.h"
#include "state/game_state.h"
#include "support/modes_fixture.h"
#include "support/scripted_random.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The word-list search step as the standard search task wires it, then a step that never ends.
std::vector<stage::TaskRecord> SearchTasks(std::function<void()> setup) {
  // The search is filled when the step starts, not when the scene is built. Afterwards each frame
  // updates it, CheckDone ends the step, and Done cleans up before "after" begins.
  return {{.name = "find_all_items",
           .onStart =
               [setup] {
                 setup();
                 ui::ShowInventory(false);
                 ui::gHint.Show(true);
               },
           .onRun = [] { ISpyGame.Update(); },
           .isDone = [] { return ISpyGame.CheckDone(); },
           .onEnd = [] { ISpyGame.Done(); },
           .onClick = [](std::string_view item) { return ISpyGame.ItemClick(item); }},
          {.name = "after"}};
}

std::string WordLabel(int slot) {
  return "wordlist_item_" + std::to_string(slot);
}

// Enters a scene whose first step is a search over the given objects, and finds words and their
// labels by slot.
class ISpyGameTest : public testing::ModesTest {
 protected:
  void Search(const std::vector<std::string>& items, int slots = 6) {
    EnterTent({.tasks = SearchTasks([items, slots] {
                 ISpyGame.Init();
                 ISpyGame.AddItems(items);
                 ISpyGame.Setup(slots, 17);
               })});
  }

  // Slots count from 1, as the label names do, and 0 means that the word is not listed. Words are
  // drawn into the slots, so tests look a slot up instead of assuming it.
  static int SlotOf(std::string_view word) {
    const auto& words = ISpyGame.rules().CurrentWords();
    const auto it = std::ranges::find(words, word);
    return it == words.end() ? 0 : static_cast<int>(it - words.begin()) + 1;
  }

  static engine::Color LabelColor(int slot) { return tessel::gSDK::GetObject(WordLabel(slot))->fill; }
};

TEST_F(ISpyGameTest, APickCountsWhenItsWordUpdatesAndTheSearchEndsTwoSecondsAfterTheLastPick) {
  Search({"pen_1", "pen_2", "pen_3", "cup"});
  ASSERT_TRUE(ISpyGame.available);
  // Kept in a variable because the later checks read the same label after the word's count has
  // changed.
  const int pen = SlotOf("pen");
  EXPECT_EQ(Label(WordLabel(pen)), "The pen (3)");
  EXPECT_EQ(Label(WordLabel(SlotOf("cup"))), "The cup");
  EXPECT_EQ(Label("word_counter_text"), "0 of 4");

  TapItem("pen_1");
  EXPECT_TRUE(ISpyGame.IsPicked("pen_1"));
  EXPECT_EQ(StrikesOf("inner_highlight").size(), 1u);
  EXPECT_EQ(LabelColor(pen), ui::WhiteColor);
  EXPECT_TRUE(Played("sfx/click"));
  EXPECT_TRUE(Played("sfx/win"));
  // The word and the counter change 1.5 s after the pick, not before.
  PlaySeconds(1.4);
  // At 1.4 s the update is still due; the next check, at 1.7 s, is past the 1.5 s mark.
  EXPECT_EQ(Label(WordLabel(pen)), "The pen (3)");
  EXPECT_EQ(Label("word_counter_text"), "0 of 4");
  PlaySeconds(0.3);
  EXPECT_EQ(Label(WordLabel(pen)), "The pen (2)");
  EXPECT_EQ(Label("word_counter_text"), "1 of 4");
  EXPECT_EQ(LabelColor(pen), ui::WordListColor);

  // Two picks of one word 0.5 s apart both count; the second update finishes the word, and with the pool
  // empty the words behind it move up.
  TapItem("pen_2");
  PlaySeconds(0.5);
  TapItem("pen_3");
  PlaySeconds(1.2);
  // Now 1.7 s after pen_2 but 1.2 s after pen_3, so one of the two updates has run. A single pen
  // is left, and a count of one is not written out.
  EXPECT_EQ(Label(WordLabel(pen)), "The pen");
  EXPECT_EQ(Label("word_counter_text"), "2 of 4");
  PlaySeconds(0.5);
  // At 2.2 s and 1.7 s both updates are through: "pen" leaves the list and "cup" takes slot 1.
  EXPECT_THAT(ISpyGame.rules().CurrentWords(), ElementsAre("cup"));
  EXPECT_EQ(Label(WordLabel(1)), "The cup");
  EXPECT_EQ(Label(WordLabel(2)), "");
  EXPECT_EQ(Label("word_counter_text"), "3 of 4");

  TapItem("cup");
  PlaySeconds(1.9);
  // 1.9 s after the last pick the word is already updated, but the step waits for the full 2 s; at
  // 2.2 s it is over.
  EXPECT_EQ(CurrentStep(), "find_all_items");
  PlaySeconds(0.3);
  EXPECT_EQ(CurrentStep(), "after");
  EXPECT_FALSE(ISpyGame.available);
  // The hint button forgot the search's hint.
  EXPECT_FALSE(ui::gHint.Action());
}

TEST_F(ISpyGameTest, AFinishedWordIsReplacedFromThePool) {
  Search({"cup", "key", "lamp", "bell"}, 2);
  ASSERT_EQ(ISpyGame.rules().CurrentWords().size(), 2u);
  const std::string first = ISpyGame.rules().CurrentWords()[0];
  const std::string second = ISpyGame.rules().CurrentWords()[1];
  // A copy, because the replacement is taken out of the pool: two words wait now, one after the
  // draw.
  const std::vector<std::string> pool = ISpyGame.rules().WordsUsed();
  TapItem(first);
  PlaySeconds(1.6);
  const std::string replacement = ISpyGame.rules().CurrentWords()[0];
  EXPECT_NE(std::ranges::find(pool, replacement), pool.end());
  // The new word takes the finished word's slot, and the other word keeps its place.
  EXPECT_EQ(ISpyGame.rules().CurrentWords()[1], second);
  EXPECT_EQ(Label(WordLabel(1)), "The " + replacement);
  EXPECT_EQ(ISpyGame.rules().WordsUsed().size(), 1u);
  EXPECT_EQ(CurrentStep(), "find_all_items");
}

TEST_F(ISpyGameTest, ClicksThatPickNothingGoOnAndPlayNothing) {
  circus_test::ScriptedRandom random({1, 1, 1});  // "pen" is drawn into the one slot, "cup" stays in the pool
  Search({"pen_1", "pen_2", "cup"}, 1);
  ASSERT_THAT(ISpyGame.rules().CurrentWords(), ElementsAre("pen"));
  // Drops the sounds played while entering, so the checks below hear the taps alone.
  ForgetSounds();
  for (const char* item : {"cup", "bell", "background"}) {
    SCOPED_TRACE(item);
    TapItem(item);
    // False hands the click back to the scene. "cup" is refused although it belongs to the search,
    // because its word is still in the pool.
    EXPECT_FALSE(ISpyGame.ItemClick(item));
  }
  EXPECT_FALSE(ISpyGame.pick.animate);
  EXPECT_FALSE(Played("sfx/click"));
  EXPECT_THAT(StrikesOf("inner_highlight"), IsEmpty());

  TapItem("pen_1");
  ForgetSounds();
  // "pen" is still listed for pen_2, so the refusal comes from the object having been picked, not
  // from its word.
  EXPECT_FALSE(ISpyGame.ItemClick("pen_1"));  // picked already
  EXPECT_FALSE(Played("sfx/click"));
  // An empty name is a click on nothing; it too returns false, but it plays the misclick sound.
  EXPECT_FALSE(ISpyGame.ItemClick(""));
  EXPECT_TRUE(Played("sfx/misclick"));
}

TEST_F(ISpyGameTest, TheHintMarksAnObjectOfAListedWordThroughItsClosedZoomWindow) {
  Search({"ring", "ball_1"});
  ui::gWindowManager.OpenWindow("box");
  ASSERT_EQ(ui::gWindowManager.GetActiveWindow(), "box");
  // The open window holds a candidate: it is marked itself, and the window stays open.
  ui::gHint.Click();
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 1u);
  EXPECT_EQ(HintAnchor(StrikesOf("ispy_hint_casual")[0], {"ball_1", "box"}), "ball_1");
  EXPECT_EQ(ISpyGame.gfxid, StrikesOf("ispy_hint_casual")[0].id);
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "box");

  // Once ball_1 is found, the open window holds none: it closes, and the ring in the closed chest is
  // marked through the chest, whose hover frame pulses.
  TapItem("ball_1");
  // Asked for straight after the tap, before the word's update is due: a picked object must
  // already be out of the candidates.
  ISpyGame.Hint();
  EXPECT_EQ(ui::gWindowManager.GetActiveWindow(), "");
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 2u);
  EXPECT_EQ(HintAnchor(StrikesOf("ispy_hint_casual")[1], {"ring", "chest"}), "chest");
  PlaySeconds(0.5);
  EXPECT_TRUE(tessel::GetVisible("chest_selection"));
  // Strictly between 0 and 1, which catches the frame in the middle of its pulse.
  EXPECT_GT(tessel::GetAlpha("chest_selection"), 0);
  EXPECT_LT(tessel::GetAlpha("chest_selection"), 1);

  ISpyGame.RemoveHint();
  EXPECT_EQ(ISpyGame.gfxid, "");
}

TEST_F(ISpyGameTest, TheHintOfTheExpertModeIsTheExpertPresetAndNothingIsHintedOnceAllIsFound) {
  state::gGameState.Set("GameMode", state::GameMode::EXPERT);
  Search({"cup"});
  ISpyGame.Hint();
  EXPECT_EQ(StrikesOf("ispy_hint_expert").size(), 1u);
  EXPECT_THAT(StrikesOf("ispy_hint_casual"), IsEmpty());

  TapItem("cup");
  // Lets the word's update run, since ItemsLeft falls with the update and not with the pick.
  PlaySeconds(1.6);
  ASSERT_EQ(ISpyGame.rules().ItemsLeft(), 0);
  ISpyGame.Hint();
  // Still the one effect from the first hint, so the second call added none.
  EXPECT_EQ(StrikesOf("ispy_hint_expert").size(), 1u);
}

TEST_F(ISpyGameTest, ASearchWithoutWordsStaysUnavailableAndItsStepEndsAtOnce) {
  Search({});
  EXPECT_FALSE(ISpyGame.available);
  EXPECT_FALSE(ui::gHint.Action());
  // No time is played here: with no words to find, the step is done on entering.
  EXPECT_EQ(CurrentStep(), "after");
}

TEST_F(ISpyGameTest, TheConsolesSkipCompletesTheSearchAndDropsTheUpdatesStillPending) {
  Search({"pen_1", "pen_2", "cup"});
  ASSERT_TRUE(ui::gConsole.hooks.searchRunning());
  TapItem("pen_1");
  ui::gConsole.hooks.skipSearch();
  PlaySeconds(1.6);
  // The skip emptied the list while pen_1's update was pending. At 1.6 s that update came due and
  // changed nothing, so the count stays at 3.
  EXPECT_EQ(ISpyGame.rules().ItemsLeft(), 3);  // the pending update found no word to update
  EXPECT_EQ(CurrentStep(), "find_all_items");  // the pick window is still open
  PlaySeconds(0.6);
  EXPECT_EQ(CurrentStep(), "after");
  EXPECT_FALSE(ui::gConsole.hooks.searchRunning());
}

TEST_F(ISpyGameTest, AWordWithoutItsLocalisedNameStopsTheSetUp) {
  // Called directly and not through a scene step, so the error reaches the catch block below.
  ISpyGame.Init();
  // The number is cut off first: "mystery_1" gives the word "mystery", whose name is looked up as
  // "item_mystery".
  ISpyGame.AddItems({"cup", "mystery_1"});
  try {
    ISpyGame.Setup(6, 17);
    FAIL() << "no error";
  } catch (const engine::FatalError& error) {
    EXPECT_STREQ(error.what(), "ISpy string integrity error: item_mystery");
  }
  EXPECT_FALSE(ISpyGame.available);
}

TEST_F(ISpyGameTest, EveryScenesStartResetsTheSearch) {
  Search({"cup"});
  ASSERT_TRUE(ISpyGame.available);
  // This scene brings no search step, so the reset must come from entering the scene.
  EnterTent({});
  EXPECT_FALSE(ISpyGame.available);
  EXPECT_THAT(ISpyGame.rules().AllWords(), IsEmpty());
}

}  // namespace
}  // namespace modes
