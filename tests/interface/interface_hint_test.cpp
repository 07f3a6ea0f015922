/*
 * Checks the hint button, which runs the action given to Set, then shrinks, waits and regrows
 * before it can be used again; in skip mode it ends a mini-game instead. StartScene sets the mode,
 * builds the panel, starts the interface and sends clicks on the button or its plate to
 * gHint.Click. The tests then step time by hand and read the button's frame, scale and alpha, its
 * label, the sounds and the strikes. The waits depend on the mode, so that has to be set before
 * the interface starts.
 */
#include "interface/interface_hint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "interface/console_dialog.h"
#include "interface/story_text.h"
#include "stage/interface_lifecycle.h"
#include "state/game_modes.h"
#include "state/game_state.h"
#include "support/panel_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"

namespace ui {
namespace {

using ::testing::Contains;

// The sprite's frames, from 1.
constexpr int kDisabled = 1, kInUse = 2, kReady = 3;

// The button at (17, 14) and its plate at (6, 88), both 10 pixels square in a light scene.
constexpr float kButtonX = 22, kButtonY = 19;
// Taps go to the centres, half of 10 pixels in from the corner: 17 + 5 = 22 and 14 + 5 = 19 for
// the button, 6 + 5 = 11 and 88 + 5 = 93 for the plate.
constexpr float kPlateX = 11, kPlateY = 93;

class HintTest : public testing::PanelTest {
 protected:
  HintTest() {
    tessel::gSDK::StringTable.insert(
        {{"minigame_bookcase", {"Put the books back"}}, {"minigame_bookcase_expert", {"Sort the books"}}});
  }
  // The console is global, so hooks installed by a test are cleared before the next one.
  ~HintTest() override { gConsole.hooks = {}; }

  // A scene with the panel in the mode, started; the click dispatch's part for the button and its plate.
  void StartScene(state::GameMode mode) {
    state::gGameState.Set("GameMode", mode);
    BuildPanel();
    tessel::TGameWindow.OnClick = [] {
      const std::string& item = tessel::gGameWindow.OnClick;
      // Returning false leaves clicks on other items unclaimed.
      if (item != "hint_button" && item != "billet_hint") return false;
      gHint.Click();
      return true;
    };
    stage::InitInterface();
    StepSeconds(1);  // past the word list's slide
  }

  static int Frame() { return tessel::GetFrame("hint_button"); }
  static float Scale() { return tessel::GetScale("hint_button").x; }
  static bool Played(const std::string& sound) {
    return tessel::gAudioSystem.tracks.contains("audio/" + sound);
  }
};

// hintSeconds is the wait between shrink and regrow after a hint; skipSeconds is how long a new
// skip takes to become usable.
struct Recharge {
  state::GameMode mode;
  double hintSeconds, skipSeconds;
};

class HintRechargeTest : public HintTest, public ::testing::WithParamInterface<Recharge> {};

TEST_P(HintRechargeTest, AHintIsUsableAgainAfterTheShrinkTheWaitAndTheRegrowOfItsMode) {
  const Recharge recharge = GetParam();
  StartScene(recharge.mode);
  EXPECT_EQ(gHint.skiprechargetime, recharge.skipSeconds);
  int hints = 0;
  gHint.Set([&] { ++hints; });
  ASSERT_EQ(Frame(), kReady);

  Tap(kButtonX, kButtonY);
  EXPECT_EQ(hints, 1);
  EXPECT_FALSE(gHint.IsAvailable());
  EXPECT_EQ(Frame(), kInUse);
  EXPECT_TRUE(Played("sfx/hint"));
  StepSeconds(1.5);
  EXPECT_LT(Scale(), 1);
  Tap(kPlateX, kPlateY);  // while it recharges a click does nothing
  EXPECT_EQ(hints, 1);
  StepSeconds(2);
  EXPECT_EQ(Frame(), kDisabled);  // waiting, then regrowing

  // Shrink and regrow add 4 seconds to the mode's wait, and 3.5 seconds have already passed. With
  // a wait of 5 the hint is due at 9: this step stops at 8.9, and the next reaches 9.1.
  StepSeconds(3 + 1 + recharge.hintSeconds - 3.5 - 0.1);
  EXPECT_FALSE(gHint.IsAvailable());
  EXPECT_TRUE(strikes.empty());
  StepSeconds(0.2);
  EXPECT_TRUE(gHint.IsAvailable());
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Played("sfx/hint_is_ready"));
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_EQ(strikes[0].preset, "hint_available");
  EXPECT_EQ(strikes[0].params.window, "proxy_menu");
  EXPECT_EQ(strikes[0].params.x, kButtonX + 8);
  EXPECT_EQ(strikes[0].params.y, kButtonY);
  // Availability and picture are separate: the hint can already be used while the sprite still
  // shows the disabled frame, and the ready frame follows within 0.7 seconds.
  EXPECT_EQ(Frame(), kDisabled);
  StepSeconds(0.7);
  EXPECT_EQ(Frame(), kReady);
}

// GoogleTest needs a distinct, non-empty alphanumeric name for each parameter. A new mode
// therefore needs a case here, since the fallback at the end returns an empty name.
std::string ModeName(const ::testing::TestParamInfo<Recharge>& info) {
  switch (info.param.mode) {
    case state::GameMode::UNDEFINED:
      return "Undefined";
    case state::GameMode::REGULAR:
      return "Regular";
    case state::GameMode::EXPERT:
      return "Expert";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Modes, HintRechargeTest,
                         ::testing::Values(Recharge{state::GameMode::UNDEFINED, 5, 5},
                                           Recharge{state::GameMode::REGULAR, 45, 90},
                                           Recharge{state::GameMode::EXPERT, 90, 180}),
                         ModeName);

TEST_F(HintTest, AnExpertSkipShowsItsExpertDescriptionAndBecomesUsableAfterThreeMinutes) {
  StartScene(state::GameMode::EXPERT);
  int skips = 0;
  // A skip starts out small and half transparent and has to grow first, whereas a hint is ready as
  // soon as it is set.
  gHint.Set([&] { ++skips; }, true, "minigame_bookcase");
  EXPECT_EQ(gStoryText, "minigame_bookcase_expert");
  EXPECT_EQ(Label("story_text"), "Sort the books");
  EXPECT_EQ(Label("billet_hint_label"), "Skip");
  EXPECT_FALSE(gHint.IsAvailable());
  EXPECT_FLOAT_EQ(Scale(), 0.1f);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("hint_button"), 0.5f);

  // 179.9 and then 0.2 seconds put one tap just before the 180 seconds of an expert skip and one
  // just after.
  StepSeconds(179.9);
  Tap(kPlateX, kPlateY);
  EXPECT_EQ(skips, 0);
  StepSeconds(0.2);
  Tap(kPlateX, kPlateY);
  EXPECT_EQ(skips, 1);

  gHint.Set([] {});  // a step without a description empties the story text
  EXPECT_EQ(Label("story_text"), "");
  EXPECT_EQ(Label("billet_hint_label"), "Hint");
}

TEST_F(HintTest, ASkipDoesNothingOnceItsMiniGameIsOver) {
  StartScene(state::GameMode::UNDEFINED);
  bool solved = false;
  // Only this action sets skip_minigame, so the flag tells the checks below whether the skip
  // really ran.
  const auto skipTheBooks = [&] {
    state::gGameState.Set("skip_minigame", true);
    solved = true;
  };
  gHint.Set(skipTheBooks, true, "minigame_bookcase");
  EXPECT_THAT(log.lines(),
              Contains("gHint.Set: a skip without the end of its mini-game ('minigame_bookcase')"));
  // The last argument says whether the mini-game is over. It captures solved by reference, so a
  // later change counts without another Set.
  gHint.Set(skipTheBooks, true, "minigame_bookcase", [&] { return solved; });
  StepSeconds(5.1);
  ASSERT_TRUE(gHint.IsAvailable());
  solved = true;  // the player solved it
  // The end is asked for at the moment of use: the skip was available a line ago and is refused
  // now.
  EXPECT_FALSE(gHint.Action());

  InstallHintHooks();
  gConsole.hooks.hintAction();  // nor does the console's skip
  Tap(kPlateX, kPlateY);
  EXPECT_FALSE(state::gGameState.Get<bool>("skip_minigame"));
  EXPECT_FALSE(Played("sfx/hint"));
  // A refused skip starts no recharge, so the button keeps its full size, and the label has gone
  // back to "Hint".
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Label("billet_hint_label"), "Hint");

  // A skip of a mini-game still under way does skip it, also with the button hidden.
  solved = false;
  gHint.Set(skipTheBooks, true, "minigame_bookcase", [&] { return solved; });
  StepSeconds(5.1);
  EXPECT_TRUE(gConsole.hooks.hintInSkipMode());
  // Hiding the button changes the plate's label but leaves the skip in place, so the tap on the
  // plate still runs it.
  gHint.Show(false);
  EXPECT_EQ(Label("billet_hint_label"), "Hint");
  Tap(kPlateX, kPlateY);
  EXPECT_TRUE(state::gGameState.Get<bool>("skip_minigame"));
}

TEST_F(HintTest, ANewSetCancelsTheShrinkAndTheButtonIsFullAndReadyAtOnce) {
  StartScene(state::GameMode::REGULAR);
  gHint.Set([] {});
  Tap(kButtonX, kButtonY);
  // One second in, the shrink is still under way, which is the state that the new Set has to
  // clear.
  StepSeconds(1);
  ASSERT_LT(Scale(), 1);
  int hints = 0;
  gHint.Set([&] { ++hints; });
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(tessel::GetAlpha("hint_button"), 1);
  EXPECT_EQ(Frame(), kReady);
  StepSeconds(5);
  EXPECT_EQ(Scale(), 1);  // nothing of the old recharge runs on
  Tap(kButtonX, kButtonY);
  EXPECT_EQ(hints, 1);
}

TEST_F(HintTest, HoverShowsTheReadyFrameAndLeavingTheDisabledOneWhileTheButtonStaysAvailable) {
  StartScene(state::GameMode::REGULAR);
  // Highlight changes only the frame, never the availability, and only for the button's own name:
  // the plate's name leaves the frame as it was.
  gHint.Highlight("hint_button", false);
  EXPECT_EQ(Frame(), kDisabled);
  EXPECT_TRUE(gHint.IsAvailable());
  gHint.Highlight("billet_hint", true);
  EXPECT_EQ(Frame(), kDisabled);
  gHint.Highlight("hint_button", true);
  EXPECT_EQ(Frame(), kReady);
}

TEST_F(HintTest, AfterDoneAUseShrinksAndRechargesAndHintsNothing) {
  StartScene(state::GameMode::UNDEFINED);
  int hints = 0;
  gHint.Set([&] { ++hints; });
  // Done takes away the action but not the button's behaviour, so the tap still plays the sound
  // and starts the usual 3 + 1 + 5 seconds.
  gHint.Done();
  Tap(kButtonX, kButtonY);
  EXPECT_EQ(hints, 0);
  EXPECT_FALSE(gHint.IsAvailable());
  EXPECT_TRUE(Played("sfx/hint"));
  StepSeconds(3 + 1 + 5 + 0.1);
  EXPECT_TRUE(gHint.IsAvailable());
}

TEST_F(HintTest, WithoutThePanelSetAndShowDoNothing) {
  // StartScene is not called, so there is no panel. Set must give up before it stores the skip
  // flag or the story text, and without logging anything.
  gHint.Set([] {}, true, "minigame_bookcase");
  gHint.Show(false);
  EXPECT_FALSE(gHint.Action());
  EXPECT_FALSE(gHint.skip);
  EXPECT_EQ(gStoryText, "");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace ui
