/*
 * Drives the story text and the task label through their functions and reads the outcome from the
 * display items. Showing a text stores its key, hiding keeps that key, and clearing drops it, so a
 * later refresh of the label depends on which call came before.
 */
#include "interface/story_text.h"

#include <gtest/gtest.h>

#include <string>

#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"

namespace ui {
namespace {

class StoryTextTest : public testing::UiTest {
 protected:
  StoryTextTest() {
    tessel::gSDK::StringTable.insert(
        {{"story_rain", {"Rain again"}}, {"story_left", {"%1% left"}}, {"task_find", {"Find the key"}}});
    for (const char* name : {"story_text", "task_description"}) {
      // Both labels start hidden, so a visible one later proves that the call under test showed
      // it.
      engine::Stage().Insert(tessel::Text({.name = name, .font = {.face = "Sans"}, .visible = false}));
    }
    engine::Stage().Insert(tessel::RectItem({.name = "joy_icon", .w = 10, .h = 10, .alpha = 0.2f}));
  }

  static std::string Label(std::string_view name) { return tessel::GetProperty(name, "text").AsString(); }
  static const engine::DisplayObject& Item(std::string_view name) { return *tessel::gSDK::GetObject(name); }
};

TEST_F(StoryTextTest, AStoryTextShowsWithItsPlaceholderAndTheJoyIconComesInOnlyInTheLight) {
  for (const bool abandoned : {false, true}) {
    state::gSceneAbandoned = abandoned;
    // The first round leaves the icon at 1; without this reset the abandoned round could not show
    // that it stays at 0.2.
    tessel::SetAlpha("joy_icon", 0.2f);
    ShowStoryText("story_left", 3);
    EXPECT_EQ(Label("story_text"), "3 left");
    EXPECT_TRUE(Item("story_text").visible);
    EXPECT_EQ(Item("story_text").alpha, 1);
    EXPECT_EQ(gStoryText, "story_left");
    RunSeconds(0.3);
    EXPECT_EQ(Item("joy_icon").alpha, abandoned ? 0.2f : 1.f) << abandoned;
  }
  ShowStoryText("story_rain");
  EXPECT_EQ(Label("story_text"), "Rain again");
}

TEST_F(StoryTextTest, HidingKeepsTheKeyAndClearingForgetsIt) {
  ShowStoryText("story_rain");
  HideStoryText();
  EXPECT_FALSE(Item("story_text").visible);
  EXPECT_EQ(gStoryText, "story_rain");
  // Blanks the label by hand, so the text can come back only through the kept key.
  tessel::SetLabel("story_text", "");
  SetStoryText();
  EXPECT_EQ(Label("story_text"), "Rain again");

  ShowStoryText("story_rain");
  ClearStoryText();
  EXPECT_EQ(Label("story_text"), "");
  EXPECT_TRUE(Item("story_text").visible);
  // With the key gone even a call with a number writes nothing, though the item itself stays
  // visible.
  SetStoryText(5);
  EXPECT_EQ(Label("story_text"), "");
}

TEST_F(StoryTextTest, TheTaskLabelShowsTheCurrentTasksStringOrNothing) {
  SetTaskLabel("find");
  EXPECT_EQ(Label("task_description"), "Find the key");
  SetTaskLabel("");
  EXPECT_EQ(Label("task_description"), "");
  tessel::gSDK::RemoveObject("task_description");
  // An equal log size afterwards proves that a missing label is passed over silently.
  const std::size_t logged = log.lines().size();
  SetTaskLabel("find");  // a scene without the panel
  EXPECT_EQ(log.lines().size(), logged);
}

}  // namespace
}  // namespace ui
