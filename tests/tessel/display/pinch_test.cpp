/*
 * Sends touches of one or two fingers to a scene and checks its scale, its position and the clicks
 * that get through. A pinch scales by the distance between the fingers compared with the distance
 * when the second one touched down, around their first midpoint, and a lone finger pans. After
 * each change the position rule given in SetUp keeps the scene over the screen, so expected
 * positions depend on both.
 */
#include "tessel/display/pinch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_window_fixture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"

namespace tessel {
namespace {

using engine::TouchPhase;
using ::testing::Contains;
using ::testing::ElementsAre;

// A touch build: the pinch layer over a scene with one item, the game scene pinned by the scene
// switch's position rule.
class PinchTest : public testing::GameWindowFixture {
 protected:
  void SetUp() override {
    Build({.multitouch = true,
           .OnClick =
               [this] {
                 clicks_.push_back(gGameWindow.OnClick);
                 return true;
               },
           .children =
               testing::Children(Window("gamescene", testing::Children(Item("floor", 0, 0, 1024, 768))))});
    // The scene is found by name, so Build has to come first. The rule keeps a zoomed scene
    // covering the 1024 by 768 screen: at scale 2, x stays from -1024 to 0. It needs a scale of at
    // least 1, since std::clamp requires the lower bound not to exceed the upper.
    TGameWindow.SetGameScene("gamescene", [](std::optional<double>) {
      engine::DisplayObject& scene = *TGameWindow.gamescene();
      if (scene.xScale == 1) {
        scene.x = scene.y = 0;
        return;
      }
      scene.x = std::clamp(scene.x, 1024 * (1 - scene.xScale), 0.f);
      scene.y = std::clamp(scene.y, 768 * (1 - scene.yScale), 0.f);
    });
  }

  engine::DisplayObject& scene() { return *TGameWindow.gamescene(); }

  std::vector<std::string> clicks_;
};

TEST_F(PinchTest, TheScaleFollowsTheFingersWithinTheZoomLimits) {
  Touch(TouchPhase::kBegan, 400, 300, 1);
  Touch(TouchPhase::kBegan, 500, 300, 2);
  // Only the first finger clicks the item below.
  EXPECT_THAT(clicks_, ElementsAre("floor"));

  struct Case {
    float x, scale;
  };
  // The starting distance is 100. Distance 150 gives 1.5, 300 would give 3 and is cut to 2, and 50
  // would give 0.5 and is raised to 1. The last case gives 120 / 100 = 1.2, so the cut values do
  // not carry over.
  for (const Case c : {Case{550, 1.5f}, Case{700, 2}, Case{450, 1}, Case{520, 1.2f}}) {
    Touch(TouchPhase::kMoved, c.x, 300, 2);
    EXPECT_FLOAT_EQ(scene().xScale, c.scale) << c.x;
    EXPECT_FLOAT_EQ(scene().yScale, c.scale) << c.x;
  }
}

using MaxZoomTest = testing::GameWindowFixture;

TEST_F(MaxZoomTest, LowResolutionScreensMayZoomFurther) {
  // The content area is set before Build, which is why this test uses the plain fixture: PinchTest
  // would already have built its scene.
  gContentArea.scaleY = 1.25f;
  Build({.multitouch = true});
  EXPECT_FLOAT_EQ(TGameWindow.maxZoom, 2.f * 16 / 15);
}

TEST_F(PinchTest, AnUnzoomedSceneCannotBePanned) {
  Touch(TouchPhase::kBegan, 400, 300, 1);
  // The finger moves by (-100, -50), but at scale 1 the position rule puts the scene back to 0.
  Touch(TouchPhase::kMoved, 300, 250, 1);
  EXPECT_EQ(scene().x, 0);
  EXPECT_EQ(scene().y, 0);
}

TEST_F(PinchTest, LiftingOneFingerPansAndLiftingBothEndsTheGesture) {
  Touch(TouchPhase::kBegan, 400, 300, 1);
  Touch(TouchPhase::kBegan, 500, 300, 2);
  Touch(TouchPhase::kMoved, 600, 300, 2);
  // The positions below only hold at scale 2, so the test stops here if the zoom failed.
  ASSERT_FLOAT_EQ(scene().xScale, 2);
  // The pivot is the first midpoint (450, 300): x = -450, y = -300.
  EXPECT_FLOAT_EQ(scene().x, -450);
  EXPECT_FLOAT_EQ(scene().y, -300);

  Touch(TouchPhase::kEnded, 600, 300, 2);
  // The remaining finger moved by (-20, 10) from its own last point, and the scene moves by the
  // same amount.
  Touch(TouchPhase::kMoved, 380, 310, 1);
  EXPECT_FLOAT_EQ(scene().xScale, 2);
  EXPECT_FLOAT_EQ(scene().x, -470);
  EXPECT_FLOAT_EQ(scene().y, -290);

  Touch(TouchPhase::kEnded, 380, 310, 1);
  EXPECT_FALSE(IsGestureUnderway());

  // The next pinch starts from the scale it finds and takes a new midpoint, (200, 100).
  Touch(TouchPhase::kBegan, 100, 100, 3);
  Touch(TouchPhase::kBegan, 300, 100, 4);
  // The distance shrinks from 200 to 150, so the scale is 2 * 0.75 = 1.5. The position becomes
  // (-370, -240), inside the limits at that scale, so the rule does not alter it.
  Touch(TouchPhase::kMoved, 250, 100, 4);
  EXPECT_FLOAT_EQ(scene().xScale, 1.5f);
  EXPECT_FLOAT_EQ(scene().x, -470 - 200 * 1.5f + 200 * 2);
  EXPECT_FLOAT_EQ(scene().y, -290 - 100 * 1.5f + 100 * 2);
}

TEST_F(PinchTest, AMoveOfAnUntrackedFingerIsReportedAndThenTracked) {
  scene().xScale = scene().yScale = 2;
  Touch(TouchPhase::kBegan, 400, 300, 1);
  Touch(TouchPhase::kMoved, 410, 300, 7);
  EXPECT_THAT(logged(), Contains("!!! Not existing event.id"));
  // Now two fingers are tracked: a move of either starts no pinch, since no distance was taken.
  Touch(TouchPhase::kMoved, 420, 300, 7);
  EXPECT_FLOAT_EQ(scene().xScale, 2);
}

TEST_F(PinchTest, WithPinchSwitchedOffTwoFingersAreTwoClicks) {
  // The call gives true when it switches pinch off and false when it was off already.
  EXPECT_TRUE(TGameWindow.multitouchEnable(false));
  EXPECT_FALSE(TGameWindow.multitouchEnable(false));
  Touch(TouchPhase::kBegan, 400, 300, 1);
  Touch(TouchPhase::kBegan, 500, 300, 2);
  Touch(TouchPhase::kMoved, 600, 300, 2);
  EXPECT_THAT(clicks_, ElementsAre("floor", "floor"));
  EXPECT_EQ(scene().xScale, 1);
}

TEST_F(PinchTest, FingersThatTouchDownAtOnePointOnlyPan) {
  // A starting distance of zero has no ratio to scale by. The scene is zoomed beforehand because
  // at scale 1 the rule would also hide the pan of -10.
  scene().xScale = scene().yScale = 1.5f;
  Touch(TouchPhase::kBegan, 400, 300, 1);
  Touch(TouchPhase::kBegan, 400, 300, 2);
  Touch(TouchPhase::kMoved, 390, 300, 2);
  EXPECT_FLOAT_EQ(scene().xScale, 1.5f);
  EXPECT_FLOAT_EQ(scene().x, -10);
}

}  // namespace
}  // namespace tessel
