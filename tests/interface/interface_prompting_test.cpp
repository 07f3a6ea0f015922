#include "interface/interface_prompting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// The panel rests at y 15; it drops from 256 above.
constexpr float kRestY = 15;
// Steps of 1/16 s add up exactly, so the five seconds end on a known frame.
constexpr double kStepMs = 62.5;
constexpr int kStepsPerSecond = 16;

class PromptTest : public testing::UiTest {
 protected:
  PromptTest() {
    tessel::gSDK::StringTable.insert(
        {{"prompt_need_tool", {"I need a tool"}}, {"prompt_too_close", {"Too close"}}});
  }

  static void Build() {
    engine::Stage().Insert(
        PromptingWindow(state::gSceneAbandoned ? "interface/ingame/panel_ab/" : "interface/ingame/panel/"));
    gPrompting.Init();
  }

  // One frame of the interface: the prompt's step on the frame clock, then the tweens.
  static void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      tessel::gDeltaTime = kStepMs / 1000;
      gPrompting.Update();
      Frame(kStepMs);
    }
  }

  static const engine::DisplayObject& Panel() { return *tessel::gSDK::GetObject("ingame_prompting"); }
  static std::string Message() { return tessel::GetProperty("prompting_message", "text").AsString(); }
};

TEST_F(PromptTest, APromptDropsFromAboveStaysFiveSecondsAndRisesAgain) {
  Build();
  EXPECT_FALSE(Panel().visible);
  gPrompting.Show("need_tool");
  EXPECT_EQ(Message(), "I need a tool");
  EXPECT_TRUE(Panel().visible);
  EXPECT_EQ(Panel().y, kRestY - 256);
  EXPECT_TRUE(gPrompting.animate);
  EXPECT_TRUE(tessel::gAudioSystem.tracks.contains("audio/sfx/prompting"));

  Step(26);  // the drop's 1.6 s
  EXPECT_EQ(Panel().y, kRestY);
  EXPECT_FALSE(gPrompting.showing);  // its end is reported on the next update
  Step();
  EXPECT_TRUE(gPrompting.showing);
  EXPECT_FALSE(gPrompting.animate);

  // Down for five seconds; the rise starts on the first frame past them.
  Step(5 * kStepsPerSecond);
  EXPECT_TRUE(gPrompting.showing);
  Step();
  EXPECT_FALSE(gPrompting.showing);
  EXPECT_TRUE(gPrompting.animate);
  EXPECT_EQ(gPrompting.fade, 0);

  Step(13 + 1);  // the rise's 0.8 s and its end
  EXPECT_FALSE(Panel().visible);
  EXPECT_EQ(Panel().y, kRestY);  // back at rest for the next drop
  EXPECT_FALSE(gPrompting.animate);
}

TEST_F(PromptTest, APromptAskedForWhileAnotherIsUpOrMovingIsDropped) {
  Build();
  gPrompting.Show("need_tool");
  const auto tryAnother = [] {
    gPrompting.Show("too_close");
    return Message();
  };
  Step(5);
  EXPECT_EQ(tryAnother(), "I need a tool");  // dropping
  Step(kStepsPerSecond * 2);
  EXPECT_EQ(tryAnother(), "I need a tool");  // down
  gPrompting.Hide();
  Step(2);
  EXPECT_EQ(tryAnother(), "I need a tool");  // rising
  Step(kStepsPerSecond);
  EXPECT_EQ(tryAnother(), "Too close");
  gPrompting.Show("");  // no key, no prompt
  EXPECT_EQ(Message(), "Too close");
}

TEST_F(PromptTest, AClickDismissesOnlyAPromptThatIsDown) {
  Build();
  gPrompting.Show("need_tool");
  Step(5);
  gPrompting.Break();
  EXPECT_TRUE(gPrompting.animate);
  Step(kStepsPerSecond * 2);
  ASSERT_TRUE(gPrompting.showing);

  gPrompting.Break();
  EXPECT_FALSE(gPrompting.showing);
  EXPECT_EQ(gPrompting.fade, 1);  // not the timed hide
  Step();
  EXPECT_LT(Panel().y, kRestY);
  Step(kStepsPerSecond);
  EXPECT_FALSE(Panel().visible);
}

TEST_F(PromptTest, InTheAbandonedWorldThePanelSwingsUprightWhileItsMessageStaysTurned) {
  state::gSceneAbandoned = true;
  Build();
  const engine::DisplayObject& message = *tessel::gSDK::GetObject("prompting_message");
  EXPECT_EQ(message.rotation, 4.5f);
  EXPECT_NEAR(message.x, 297, 0.5);
  gPrompting.Show("need_tool");
  EXPECT_EQ(Panel().rotation, -12);
  EXPECT_TRUE(tessel::gAudioSystem.tracks.contains("audio/sfx/prompting_ab"));
  Step(kStepsPerSecond / 2);
  EXPECT_GT(Panel().rotation, -12);
  EXPECT_LT(Panel().rotation, 0);
  Step(kStepsPerSecond * 2);
  EXPECT_EQ(Panel().rotation, 0);
  EXPECT_EQ(message.rotation, 4.5f);
}

TEST_F(PromptTest, TheCatcherReportsEveryClickInTheSceneAndLetsItThrough) {
  BuildRootWindow();
  tessel::HideItem("fade_screen");
  AddToScene(tessel::RectItem({.name = "floor", .w = 1024, .h = 768}));
  AddToScene(PromptingWindow("interface/ingame/panel/"));
  std::vector<std::string> clicked;
  tessel::TGameWindow.OnClick = [&] {
    clicked.push_back(tessel::gGameWindow.OnClick);
    return false;
  };
  Tap(700, 600);
  EXPECT_THAT(clicked, ElementsAre("proxy_prompting", "floor"));
}

TEST_F(PromptTest, WithoutThePanelAPromptStaysMovingUntilTheNextSceneStart) {
  gPrompting.Show("need_tool");
  EXPECT_TRUE(gPrompting.animate);
  const std::size_t logged = log.lines().size();
  gPrompting.Show("too_close");
  EXPECT_EQ(log.lines().size(), logged);  // dropped before it looked for the label
  gPrompting.Init();
  EXPECT_FALSE(gPrompting.animate);
}

}  // namespace
}  // namespace ui
