#include "scenes/fountain/fades.h"

#include <gtest/gtest.h>

#include "support/motion_fixture.h"

namespace scenes::fountain {
namespace {

using FadesTest = tessel::testing::MotionTest;

// A mark wiped and at once made again (as a skip does to a right mark) must end up shown: the wipe's
// fade-out would otherwise hide it when it ends.
TEST_F(FadesTest, ComingBackCancelsTheFadeOutThatWouldHideIt) {
  auto& mark = AddItem("bear_blaze");
  FadeUp("bear_blaze", 0.5);
  Update(6);
  FadeDown("bear_blaze", 0.5);
  Update(2);
  FadeUp("bear_blaze", 0.5);
  Update(10);
  EXPECT_TRUE(mark.visible);
  EXPECT_FLOAT_EQ(mark.alpha, 1);
}

TEST_F(FadesTest, FadeDownEndsHidden) {
  auto& trail = AddItem("cat_trail");
  FadeUp("cat_trail", 0.8);
  Update(9);
  FadeDown("cat_trail", 0.5);
  Update(7);
  EXPECT_FALSE(trail.visible);
}

}  // namespace
}  // namespace scenes::fountain
