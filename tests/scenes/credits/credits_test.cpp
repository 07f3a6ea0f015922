#include <gtest/gtest.h>

#include "support/menu_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"

namespace scenes::testing {
namespace {

using Credits = MenuTest;

TEST_F(Credits, AClickReturnsToTheMenuBeforeTheScroll) {
  stage::map("credits");
  PlaySeconds(0.5);
  Tap(512, 384);     // the intro's cover takes it
  PlaySeconds(1.7);  // the cover has lifted
  EXPECT_EQ(tessel::GetPosition("credits").y, 0);
  Tap(512, 384);
  PlaySeconds(0.55);
  // Half a second after the click the outro has begun; it ends in the menu.
  EXPECT_EQ(tessel::gSceneName, "credits");
  PlaySeconds(2);
  EXPECT_EQ(tessel::gSceneName, "menu");
}

TEST_F(Credits, WithoutAClickTheWholePictureScrollsUpAndTheMenuFollows) {
  stage::map("credits");
  PlaySeconds(2.5);
  EXPECT_EQ(tessel::GetPosition("credits").y, 0);
  PlaySeconds(15);
  EXPECT_NEAR(tessel::GetPosition("credits").y, -805.f / 2, 3);
  PlaySeconds(15);
  EXPECT_NEAR(tessel::GetPosition("credits").y, -805, 0.5);
  PlaySeconds(2.5);
  EXPECT_EQ(tessel::gSceneName, "credits");
  PlaySeconds(3);
  EXPECT_EQ(tessel::gSceneName, "menu");
}

}  // namespace
}  // namespace scenes::testing
