/*
 * Runs conversations as a scene step and checks the line, the portrait, the window and the end of
 * the step over time. A talk is registered by name, the step built by the task creator starts it,
 * and the tasker moves on once the window has closed. Each line fades in, stays for a time that
 * depends on its length in bytes, and fades out before the next begins. A click can shorten that,
 * and an unfinished condition can hold it.
 */
#include "modes/game_interaction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/game_common_characters.h"
#include "interface/input_locks.h"
#include "stage/scene_tasker.h"
#include "stage/task_creator.h"
#include "support/workshop_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;

// The conversation step as the scenes run it: clicks go to the talk, which ends the step once closed.
stage::TaskRecord ConversationTask(std::string talk) {
  // The creator appends more than one step to the list; the conversation is the last of them.
  stage::TaskList tasks;
  stage::gTaskCreator::Interaction(tasks, std::move(talk));
  return tasks.back();  // without the zoom-out before it
}

// The usher welcomes the player: a long line in two-byte letters, then a short one.
class InteractionTest : public testing::WorkshopTest {
 protected:
  InteractionTest() {
    auto& strings = tessel::gSDK::StringTable;
    // Byte length differs from letter count here, so a duration computed from letters would miss
    // the times checked below.
    strings["talk_usher_1"] = {"Тигрёнок спит за кулисами!!!"};  // 28 letters, 50 bytes
    strings["talk_usher_2"] = {"Ten bytes!"};
    strings["talk_ringmaster_1"] = {"Welcome!"};
    strings["task_interaction"] = {"Talk"};
    strings["task_after"] = {"Look round"};
    strings["task_grab_tickets"] = {"Give back the tickets"};
  }

  void EnterAndPlay(std::vector<TalkPart> talk) {
    Enter({.init =
               [talk = std::move(talk)] {
                 gInteraction.Init();
                 gInteraction.Add("welcome", talk);
                 gInteraction.Setup();
               },
           .character = "usher"});
    // Comes after Enter, which registers "welcome", so that the first step finds its talk by name.
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks({ConversationTask("welcome"), {.name = "after"}});
    stage::gSceneTasker.Setup();
  }

  static std::string Line() { return tessel::GetProperty("character_text", "text").AsString(); }
  static int Portrait() { return tessel::GetFrame("character"); }  // from 1
  static std::vector<TalkPart> Welcome() {
    return {{.person = "usher",
             .say = {{.phrase = "talk_usher_1", .ani = "Sad"}, {.phrase = "talk_usher_2", .ani = "Wonder"}}}};
  }
};

TEST_F(InteractionTest, EachLineStaysForATimeByItsBytesThenTheWindowClosesAndTheStepEnds) {
  EnterAndPlay(Welcome());
  EXPECT_TRUE(tessel::GetVisible("conversation_window"));
  EXPECT_EQ(Line(), "Тигрёнок спит за кулисами!!!");
  EXPECT_EQ(Portrait(), 2) << "Sad";
  PlaySeconds(0.2);
  // The text fades in over 0.4 s and the window over 0.5 s, so 0.2 s gives 0.5 and 0.4.
  EXPECT_NEAR(tessel::GetAlpha("character_text"), 0.5, 0.01);
  EXPECT_NEAR(tessel::GetAlpha("conversation_window"), 0.4, 0.01);

  PlaySeconds(3.6);  // 3.8 s in
  EXPECT_FLOAT_EQ(tessel::GetAlpha("character_text"), 1);
  PlaySeconds(0.5);  // the fade-out began after 4.1 s
  EXPECT_EQ(Line(), "Тигрёнок спит за кулисами!!!");
  // At 4.3 s the line is about half-way through its 0.4 s fade-out, and its text must not have
  // changed yet.
  EXPECT_LT(tessel::GetAlpha("character_text"), 0.8);
  PlaySeconds(0.4);  // 4.7 s: the next line started at the end of the first's 4.5 s
  EXPECT_EQ(Line(), "Ten bytes!");
  EXPECT_EQ(Portrait(), 4) << "Wonder";

  PlaySeconds(2);  // the short line lasts the least time, 2 s
  EXPECT_FALSE(tessel::GetVisible("character_text"));
  // Now at 6.7 s: the second line ended at 6.5 s, and the window needs 0.5 s more to disappear.
  // The step may not end before that, so the tasker still reports step 1.
  EXPECT_FALSE(gInteraction.CheckDone()) << "the window is still fading";
  EXPECT_EQ(stage::gSceneTasker.CurrentTask(), 1);
  PlaySeconds(0.6);
  EXPECT_TRUE(gInteraction.CheckDone());
  EXPECT_FALSE(tessel::GetVisible("conversation_window"));
  EXPECT_EQ(stage::gSceneTasker.CurrentTask(), 2);
  EXPECT_FALSE(ui::gEventInteractionLock);
}

TEST_F(InteractionTest, AClickShortensTheLineOnceItHasFadedIn) {
  EnterAndPlay(Welcome());
  PlaySeconds(0.2);
  // This click must be dropped. Had it counted, the line would no longer be at full alpha 1 s in.
  TapItem("background");  // still fading in
  PlaySeconds(0.8);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("character_text"), 1);
  TapItem("background");  // 1 s in: the fade-out starts at the next frame
  EXPECT_TRUE(clicks.empty()) << "the conversation takes the scene's clicks";
  // The fade-out takes 0.4 s: after 0.3 s the old line is still there, after 0.5 s the next has
  // begun.
  PlaySeconds(0.3);
  EXPECT_EQ(Line(), "Тигрёнок спит за кулисами!!!");
  PlaySeconds(0.2);
  EXPECT_EQ(Line(), "Ten bytes!");
}

TEST_F(InteractionTest, ASpeechWaitingForThePlayerHoldsItsLineAndNamesItsTask) {
  // The talk's callbacks hold this by reference, so the test can release the line later by
  // changing it.
  bool returned = false;
  std::vector<std::string> started;
  EnterAndPlay({{.person = "usher",
                 .say = {{.phrase = "talk_usher_2",
                          .onStart = [&started] { started.push_back("usher"); },
                          .isDone = [&returned] { return returned; },
                          .task = "grab_tickets"}}},
                {.person = "ringmaster",
                 .say = {{.phrase = "talk_ringmaster_1", .ani = "Smile", .onStart = [&started] {
                            started.push_back("ringmaster");
                          }}}}});
  PlayFrames(1);
  EXPECT_EQ(stage::gSceneTasker.GetTaskLabel(), "grab_tickets");
  // Far beyond the 2 s this line would last by its length. Neither the time nor the click after it
  // may end the line while isDone returns false.
  PlaySeconds(10);
  TapItem("background");
  PlaySeconds(1);
  EXPECT_EQ(Line(), "Ten bytes!");
  EXPECT_FLOAT_EQ(tessel::GetAlpha("character_text"), 1);

  returned = true;
  // Enough for the 0.4 s fade-out that starts once the condition holds.
  PlaySeconds(0.5);
  EXPECT_EQ(Line(), "Welcome!");
  EXPECT_EQ(Portrait(), 3) << "the ringmaster's Smile";
  EXPECT_THAT(started, ElementsAre("usher", "ringmaster"));
  // The second speech names no task, so the label falls back to that of the conversation step.
  EXPECT_EQ(stage::gSceneTasker.GetTaskLabel(), "interaction");
}

TEST_F(InteractionTest, ThePortraitShowsTheFrameOfThePersonsExpression) {
  EnterAndPlay(Welcome());
  struct Case {
    std::optional<std::string> ani;
    std::string person;
    int frame;  // shown, from 1
  };
  // A missing expression still gives a frame: 1 for the ringmaster, while "all" shows 5 with or
  // without one.
  for (const Case& c :
       {Case{"Sad", "usher", 2}, Case{std::nullopt, "ringmaster", 1}, Case{"Solicitous", "ringmaster", 4},
        Case{"Solicitous", "usher", 4}, Case{"Mime", "all", 5}, Case{std::nullopt, "all", 5}}) {
    Interaction::SetPersonAnimation(c.ani, c.person);
    EXPECT_EQ(Portrait(), c.frame) << c.ani.value_or("(none)") << " of " << c.person;
  }
  // An unknown name gives an empty result, which callers must test before they dereference it.
  EXPECT_FALSE(ui::game_common::GetCharacterInfo("clown"));
  EXPECT_EQ(ui::game_common::GetCharacterInfo("acrobats")->fx, 240);
}

TEST_F(InteractionTest, AnUnknownTalkPlaysNothingAndTheStepEnds) {
  // No talk is added, so "nobody" has nothing to play. Two frames must be enough for the step to
  // end, without the window ever showing.
  Enter({.character = "usher"});
  gInteraction.Setup();
  stage::gSceneTasker.Init();
  stage::gSceneTasker.AddTasks({ConversationTask("nobody"), {.name = "after"}});
  stage::gSceneTasker.Setup();
  PlayFrames(2);
  EXPECT_EQ(stage::gSceneTasker.CurrentTask(), 2);
  EXPECT_FALSE(tessel::GetVisible("conversation_window"));
}

}  // namespace
}  // namespace modes
