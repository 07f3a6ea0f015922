/*
 * Checks what moves behind the menu: the storm of the dark look, its absence once the story is
 * finished, and the endless drift of two cloud strips. Each test enters the menu through
 * stage::map, lets time pass in frames or seconds, and reads visibility, alpha or position.
 * GamePass decides the look, so it has to be set before map is called.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/scene_flags.h"
#include "support/menu_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::testing {
namespace {

using MenuBackdrop = MenuTest;

TEST_F(MenuBackdrop, TheDarkLookRainsAndItsFirstBoltFlashesTwoAndAHalfToThreeAndAHalfSecondsIn) {
  stage::map("menu");
  EXPECT_TRUE(state::gSceneAbandoned);
  for (const char* item : {"rain_drop_1", "rain_drop_2", "fog_5", "fog_5_m", "bird_2"})
    EXPECT_TRUE(Shown(item)) << item;
  double first_flash = -1;
  for (int frame = 0; frame < 100 && first_flash < 0; ++frame) {
    PlayFrames(1);
    if (tessel::GetAlpha("lightning_1") > 0 || tessel::GetAlpha("lightning_2") > 0)
      first_flash = frame * 0.05;
  }
  // The loop covers 100 frames of 0.05 s, or 5 s. Without a flash first_flash stays -1 and fails
  // here; the upper bound leaves one frame of slack.
  EXPECT_GE(first_flash, 2.5);
  EXPECT_LE(first_flash, 3.55);
}

TEST_F(MenuBackdrop, TheLightLookFollowsAFinishedStoryAndHasNoStorm) {
  state::gGameState.Set("GamePass", true);
  stage::map("menu");
  EXPECT_FALSE(state::gSceneAbandoned);
  for (const char* item : {"rain_drop_1", "rain_drop_2", "fog_5", "fog_5_m", "bird_2"})
    EXPECT_FALSE(Shown(item)) << item;
  PlaySeconds(10);
  EXPECT_EQ(tessel::GetAlpha("lightning_1"), 0);
  EXPECT_EQ(tessel::GetAlpha("lightning_2"), 0);
  EXPECT_EQ(tessel::GetAlpha("bird_1"), 1);
}

TEST_F(MenuBackdrop, TheCloudsDriftLeftThreePixelsASecondAndTheStripThatLeavesGoesRoundBehindTheOther) {
  stage::map("menu");
  const float first = tessel::GetPosition("clouds_alias_1").x;
  const float second = tessel::GetPosition("clouds_alias_2").x;
  PlaySeconds(10);
  EXPECT_NEAR(tessel::GetPosition("clouds_alias_1").x, first - 30, 0.5);
  // After 1024 pixels the first strip has left the picture and stands 1024 behind the second.
  PlaySeconds(1024.0 / 3 - 10 + 1);
  // By now 1024 / 3 + 1 s have passed, which at 3 pixels a second is 1027 pixels. The strip that
  // went round has gained 2048, the width of both strips.
  EXPECT_NEAR(tessel::GetPosition("clouds_alias_1").x, first - 1027 + 2048, 1);
  EXPECT_NEAR(tessel::GetPosition("clouds_alias_2").x, second - 1027, 1);
}

}  // namespace
}  // namespace scenes::testing
