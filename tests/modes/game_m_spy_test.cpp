/*
 * Drives a search in which objects are picked in whole sets, through a scene task whose start,
 * run, done and click callbacks lead to one global game object. A click adds to the current
 * selection, starts a new one or completes a set; the story line tells how many objects are
 * missing and the counter how many sets are matched. Because the search stays open for a while
 * after such events, the tests play scene time to just before a limit and then just past it.
 */
#include "modes/game_m_spy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_hint.h"
#include "interface/interface_ingame.h"
#include "interface/interface_wordlist.h"
#include "interface/interface_zoom_windows.h"
#include "support/modes_fixture.h"
#include "support/scripted_random.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sets are captured by value because onStart runs later, when the task begins. UpdateMatches
// comes after AddItems and Setup since it reads the number of sets needed from the game. The empty
// task "after" gives the scene a step to move on to, which is how the tests see that the search
// has ended.
std::vector<stage::TaskRecord> MatchTasks(std::vector<std::vector<std::string>> sets) {
  return {{.name = "find_all_matches",
           .onStart =
               [sets] {
                 gMSpy.Init();
                 gMSpy.AddItems(sets);
                 gMSpy.Setup();
                 ui::ShowInventory(false);
                 ui::UpdateMatches({.available = gMSpy.available, .need = gMSpy.GetInfo().need});
               },
           .onRun = [] { gMSpy.Update(); },
           .isDone = [] { return gMSpy.CheckDone(); },
           .onClick = [](std::string_view item) { return gMSpy.ItemClick(item); }},
          {.name = "after"}};
}

const std::vector<std::string> kPens = {"pen_1", "pen_2", "pen_3"};
const std::vector<std::string> kSix = {"cup", "hat_1", "hat_2", "key", "lamp", "bell"};
const std::vector<std::string> kBalls = {"ball_1", "ball_2"};

class MSpyTest : public testing::ModesTest {
 protected:
  void Match(std::vector<std::vector<std::string>> sets = {kPens, kSix, kBalls}) {
    EnterTent({.tasks = MatchTasks(std::move(sets))});
  }
  // Reports a hidden label as such, so text left in it cannot pass for text on show.
  static std::string StoryLine() {
    return tessel::GetVisible("story_text") ? Label("story_text") : "(hidden)";
  }
};

TEST_F(MSpyTest, SelectingAWholeSetMakesAMatch) {
  Match();
  EXPECT_EQ(Label("word_counter_text"), "0/3 matches");
  TapItem("pen_1");
  EXPECT_THAT(gMSpy.selected(), ElementsAre("pen_1"));
  EXPECT_EQ(StrikesOf("bounds_highlight").size(), 1u);
  EXPECT_EQ(StoryLine(), "2 of 3 missing");
  EXPECT_TRUE(Played("sfx/click"));
  TapItem("pen_2");
  EXPECT_EQ(StoryLine(), "1 of 3 missing");
  // A selected object clicked again changes nothing.
  TapItem("pen_2");
  EXPECT_THAT(gMSpy.selected(), ElementsAre("pen_1", "pen_2"));

  TapItem("pen_3");
  EXPECT_EQ(gMSpy.GetInfo().found, 1);
  EXPECT_THAT(gMSpy.selected(), IsEmpty());
  EXPECT_EQ(StoryLine(), "(hidden)");
  // The text is emptied as well as hidden, which StoryLine alone could not tell.
  EXPECT_EQ(Label("story_text"), "");
  EXPECT_EQ(Label("word_counter_text"), "1/3 matches");
  EXPECT_TRUE(Played("sfx/win"));
  PlaySeconds(0.8);
  for (const std::string& pen : kPens) EXPECT_FALSE(tessel::GetVisible(pen)) << pen;
}

TEST_F(MSpyTest, AnObjectOfAnotherSetDropsTheSelectionAndAFoundSetsObjectKeepsIt) {
  Match();
  for (const std::string& pen : kPens) TapItem(pen);
  TapItem("ball_2");
  // The pens struck marks too, so the mark of ball_2 is the newest strike, not the first.
  const std::string ballMark = StrikesOf("bounds_highlight").back().id;
  ASSERT_TRUE(tessel::gSDK::IsGFXExists(ballMark));

  // A member of the found set keeps the selection and plays nothing.
  ForgetSounds();
  // Called directly to see the return value: the click counts as handled although it changes
  // nothing.
  EXPECT_TRUE(gMSpy.ItemClick("pen_1"));
  EXPECT_THAT(gMSpy.selected(), ElementsAre("ball_2"));
  EXPECT_FALSE(Played("sfx/click"));

  // A member of another set starts a new selection; the old mark is gone 1.5 s later.
  TapItem("cup");
  EXPECT_THAT(gMSpy.selected(), ElementsAre("cup"));
  EXPECT_EQ(StoryLine(), "5 of 6 missing");
  PlaySeconds(1.4);
  EXPECT_TRUE(tessel::gSDK::IsGFXExists(ballMark));
  PlaySeconds(0.2);
  EXPECT_FALSE(tessel::gSDK::IsGFXExists(ballMark));
}

TEST_F(MSpyTest, TheLastMatchOrAnyClearingHoldsTheSearchOpenForTwoSeconds) {
  Match({{"pen_1", "pen_2"}, {"cup", "hat_1"}});
  TapItem("pen_1");
  TapItem("pen_2");
  TapItem("cup");
  TapItem("hat_1");
  EXPECT_EQ(Label("word_counter_text"), "2/2 matches");
  PlaySeconds(1.9);
  EXPECT_EQ(CurrentStep(), "find_all_matches");
  PlaySeconds(0.3);
  EXPECT_EQ(CurrentStep(), "after");
  EXPECT_FALSE(gMSpy.available);
  EXPECT_FALSE(ui::gHint.Action());

  // A mismatch alone opens the window too.
  Match({{"pen_1", "pen_2"}, {"cup", "hat_1"}});
  TapItem("pen_1");
  TapItem("cup");
  // Neither set is complete, so Skip is what lets the search end, yet the two seconds begun by the
  // mismatch still have to pass.
  gMSpy.Skip();
  PlaySeconds(1.9);
  EXPECT_EQ(CurrentStep(), "find_all_matches");
  PlaySeconds(0.3);
  EXPECT_EQ(CurrentStep(), "after");
}

TEST_F(MSpyTest, TheHintCompletesTheSelectionOrMarksARandomSetButNotWhileAZoomWindowIsOpen) {
  Match();
  TapItem("pen_1");
  gMSpy.Hint();
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 1u);
  // The draw is not scripted here, so either of the two missing pens is a correct answer.
  const std::string missing = HintAnchor(StrikesOf("ispy_hint_casual")[0], kPens);
  EXPECT_TRUE(missing == "pen_2" || missing == "pen_3") << missing;

  // Without a selection: the third set is drawn, then its first member, which lies in the closed box.
  gMSpy.RemoveSelectedMatches();
  {
    // Draws count from 1: 3 takes kBalls and 1 takes ball_1. The block ends the scripting after
    // this one hint.
    circus_test::ScriptedRandom random({3, 1});
    gMSpy.Hint();
  }
  ASSERT_EQ(StrikesOf("ispy_hint_casual").size(), 2u);
  EXPECT_EQ(HintAnchor(StrikesOf("ispy_hint_casual")[1], {"ball_1", "box"}), "box");

  ui::gWindowManager.OpenWindow("chest");
  gMSpy.Hint();
  EXPECT_EQ(StrikesOf("ispy_hint_casual").size(), 2u);
}

}  // namespace
}  // namespace modes
