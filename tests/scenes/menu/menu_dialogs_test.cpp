#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "interface/game_messages.h"
#include "scenes/menu/achievements_dialog.h"
#include "state/game_settings.h"
#include "support/menu_fixture.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::testing {
namespace {

using MenuDialogs = MenuTest;

TEST_F(MenuDialogs, TheAchievementsShowTheGlobalRecordAsItStandsAtEachOpening) {
  EnterMenu();
  tessel::Table& record = state::gGameGlobals["achievements"].MakeTable();
  record.Set("star", true);
  record.Set("spoor", 50.0);  // paw prints counted on their way to complete
  Touch("line_8");            // the fifth ticket, on a build without a store's achievements
  PlaySeconds(1);
  ASSERT_TRUE(Shown("achievements_dialog"));
  EXPECT_TRUE(Shown("ach_star"));
  EXPECT_FALSE(Shown("ach_star_lock"));
  EXPECT_EQ(Text("ach_star_desc_text"), "Woken");
  EXPECT_FALSE(Shown("ach_spoor"));
  EXPECT_TRUE(Shown("ach_spoor_lock"));
  EXPECT_EQ(Text("ach_spoor_desc_text"), "Find prints");
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ach_spoor_desc_desc_window"), 0.75f);
  // Without a game network there is nothing to reset or show.
  EXPECT_FALSE(Shown("achievements_reset"));
  EXPECT_FALSE(Shown("achievements_network"));

  Touch("achievements_ok");
  PlaySeconds(1);
  record.Set("spoor", 100.0);
  Touch("line_8");
  PlaySeconds(1);
  EXPECT_TRUE(Shown("ach_spoor"));
  EXPECT_FLOAT_EQ(tessel::GetAlpha("ach_spoor_desc_desc_window"), 1);
}

TEST_F(MenuDialogs, WithoutAMapTheFifteenFillTheGridColumnByColumnInAFixedOrder) {
  EnterMenu();
  const std::vector<std::string>& ids = menu::AchievementIds();
  ASSERT_EQ(ids.size(), 15u);
  constexpr float kColumns[] = {75, 376, 674};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const engine::Point at = tessel::GetPosition("ach_" + ids[i] + "_window");
    EXPECT_FLOAT_EQ(at.x, kColumns[i / 5]) << ids[i];
    EXPECT_FLOAT_EQ(at.y, 110 + 110 * static_cast<float>(i % 5)) << ids[i];
  }
}

TEST_F(MenuDialogs, EscapeOpensTheQuitDialogAboveAnOpenDialogAndNoReturnsToIt) {
  EnterMenu();
  Touch("line_7");  // how to play
  PlaySeconds(1);
  ui::QuitDialog();
  EXPECT_TRUE(Shown("quityesno_dialog"));
  EXPECT_EQ(Text("option_quitconfirm_text"), "Leave?");
  // Escape again while it shows: the backdrop fades in once more.
  PlaySeconds(1);
  ui::QuitDialog();
  PlaySeconds(0.2);
  EXPECT_LT(tessel::GetAlpha("fade_quityesno_dialog"), 0.3f);
  Touch("quitnoname_button");
  EXPECT_FALSE(Shown("quityesno_dialog"));
  EXPECT_TRUE(Shown("howtoplay_dialog"));
  Touch("howtoplay_ok");
  PlaySeconds(1);
  EXPECT_FALSE(Shown("howtoplay_dialog"));
}

TEST_F(MenuDialogs, NothingBeneathAShownDialogTakesATouchAlsoAfterTheWindowWasMinimised) {
  EnterMenu();
  for (const bool suspended : {false, true}) {
    // A suspend pauses the game, and in the menu nothing resumes it.
    if (suspended) tessel::PauseGame(true);
    ui::QuitDialog();
    PlaySeconds(1);
    Touch("line_7");  // how to play, under the quit dialog's backdrop
    PlaySeconds(1);
    EXPECT_FALSE(Shown("howtoplay_dialog")) << (suspended ? "paused" : "running");
    EXPECT_TRUE(Shown("quityesno_dialog"));
    Touch("quitnoname_button");
  }
  tessel::PauseGame(false);
}

TEST_F(MenuDialogs, TheQuitDialogDoesNothingOnceTheMenuIsLeft) {
  EnterMenu();
  stage::map("heavy_rain");
  ui::QuitDialog();
  EXPECT_FALSE(tessel::IsItemExists("quityesno_dialog"));
}

}  // namespace
}  // namespace scenes::testing
