/*
 * Runs the effect presets through gTransition and compares the item's properties after a counted
 * number of updates. A preset adds its work as threads, updates move them on, and a completion
 * runs in the update after the one in which its effect ended. Presets take seconds and Update
 * steps 100 ms by default, so 5 updates are half a second; Add and gTransition.update take
 * milliseconds. gTransition is shared, so tests that start afresh in the middle call release
 * first.
 */
#include "tessel/motion/effects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/motion_fixture.h"

namespace tessel {
namespace {

using EffectsTest = testing::MotionTest;

TEST_F(EffectsTest, FadeSetsTheStartAlphaAtOnceAndCompletesAfterItsEnd) {
  auto& coin = AddItem("coin");
  coin.alpha = 0.6f;
  bool done = false;
  // The start alpha is written by the call itself. Ten updates end the fade, and the eleventh runs
  // the completion.
  gEffects::Fade("coin", 1, 0.f, 1.f, 0, [&] { done = true; });
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.5f);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 1);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(EffectsTest, FadeWithoutStartOrTargetAlpha) {
  auto& coin = AddItem("coin");
  coin.alpha = 0.8f;
  gEffects::Fade("coin", 1, std::nullopt, 0.f);  // from where it stands
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.4f);
  gTransition.release();

  bool done = false;
  // With no target there is nothing to change, yet the thread still takes its 0.5 s before it
  // completes.
  gEffects::Fade("coin", 0.5, std::nullopt, std::nullopt, 0, [&] { done = true; });  // nothing to tween
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.4f);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(EffectsTest, FadeInAndFadeOutHaveTheirOwnTargets) {
  auto& coin = AddItem("coin");
  coin.alpha = 0.3f;
  gEffects::FadeIn("coin", 0.5);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 1);
  gEffects::FadeIn("coin", 2, 1, 0.f);
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  gTransition.release();
  coin.alpha = 0.6f;
  // The first 5 updates use up the delay of 0.5 s; the next 5 are half of the fade, from 0.6 to
  // 0.3.
  gEffects::FadeOut("coin", 1, 0, std::nullopt, 0.5);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.6f);  // the delay
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.3f);
}

TEST_F(EffectsTest, FadeInOutRisesAfterHalfTheDelayHoldsOneUpdateAndFalls) {
  auto& coin = AddItem("coin");
  bool done = false;
  // Half the delay of 1 s comes first, then each phase takes half of the 2 s: 5 updates of
  // waiting, 10 up, 10 down, and one more for the completion.
  gEffects::FadeInOut("coin", 2, 1, 0, 1, [&] { done = true; });
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0);  // the half delay
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 0.5f);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 1);  // the first phase ends here and queues the second
  Update(1);
  EXPECT_FLOAT_EQ(coin.alpha, 0.9f);  // started at the top of this update from the peak
  Update(9);
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(EffectsTest, CancelTransitionAgainstTheTwoPhasesOfFadeInOut) {
  auto& coin = AddItem("coin");
  struct Case {
    const char* when;
    int updatesBeforeCancel;  // updates of 100 ms; the first phase ends in update 5
    float alphaAfter;         // a while after the cancel
    bool completes;
  };
  // A phase lasts 5 updates of 0.2 each, and cancelling keeps the alpha reached: 3 updates give
  // 0.6, and 8 give 1 - 3 * 0.2 = 0.4. CancelTransition stops the running thread but leaves a
  // queued completion, and that completion is what starts the second phase.
  const Case cases[] = {
      {"during the first phase", 3, 0.6f, false},
      {"right after the first phase ended", 5, 0, true},  // its completion is queued: the second still runs
      {"during the second phase", 8, 0.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    gTransition.release();
    bool done = false;
    gEffects::FadeInOut("coin", 1, 1, 0, 0, [&] { done = true; });
    Update(c.updatesBeforeCancel);
    gEffects::CancelTransition("coin");
    Update(20);
    EXPECT_FLOAT_EQ(coin.alpha, c.alphaAfter);
    EXPECT_EQ(done, c.completes);
  }
}

TEST_F(EffectsTest, ColorFadeEndsExactlyOnTheEndColour) {
  auto& coin = AddItem("coin");
  gEffects::ColorFade("coin", 0.3, {1, 1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.5f});
  gTransition.update(100);
  EXPECT_FLOAT_EQ(coin.fill.r, 1 - 0.8f / 3);
  // Frame steps that do not divide the time: the last one must still land on the end.
  for (int i = 0; i < 12 && gTransition.threadCount() > 0; ++i) gTransition.update(1000.0 / 60);
  EXPECT_EQ(gTransition.threadCount(), 0u);
  EXPECT_EQ(coin.fill, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // A time whose milliseconds divided back into seconds fall an ulp short of the whole.
  gEffects::ColorFade("coin", 1.8486, {0.9f, 0.1f, 0.3f}, {0.7f, 0.35f, 0.15f});
  gTransition.update(1848.6);
  // The colours are compared exactly, so a progress just under 1 would fail here. The alpha of 0.5
  // is left from the first fade, as this one was given none.
  EXPECT_EQ(coin.fill, (engine::Color{0.7f, 0.35f, 0.15f, 0.5f}));
}

TEST_F(EffectsTest, ColorFadeOfAListKeepsEachItemsOwnAlphaWithoutAStartAlpha) {
  auto& a = AddItem("coin_1");
  auto& b = AddItem("coin_2");
  a.fill.a = 0.25f;
  b.fill.a = 0.75f;
  gEffects::ColorFade({"coin_1", "coin_2", "gone"}, 0.5, {1, 1, 1}, {0, 0, 0});
  Update(5);
  EXPECT_EQ(a.fill, (engine::Color{0, 0, 0, 0.25f}));
  EXPECT_EQ(b.fill, (engine::Color{0, 0, 0, 0.75f}));
}

TEST_F(EffectsTest, MoveTargetsThePositionAtTheCallAndTheOlderMoveWinsWhileItRuns) {
  auto& coin = AddItem("coin", 100, 100);
  gEffects::Move("coin", 1, 100, 0);
  Update(5);                         // x 150
  gEffects::Move("coin", 1, 0, 50);  // to (150, 150), started at (150, 100)
  Update(5);
  // The second move is half way to (150, 150) by now, but the older thread has the last word in an
  // update. Once that one is gone, x jumps from 200 back to 150.
  EXPECT_FLOAT_EQ(coin.x, 200);  // the first move decides x and y while it runs
  EXPECT_FLOAT_EQ(coin.y, 100);
  Update(5);
  EXPECT_FLOAT_EQ(coin.x, 150);
  EXPECT_FLOAT_EQ(coin.y, 150);
}

TEST_F(EffectsTest, ScaleZoomRotateAndHideEndOnTheirTargets) {
  auto& coin = AddItem("coin");
  struct Case {
    const char* name;
    std::function<void()> start;
    float x, y, xScale, yScale, rotation, alpha;
  };
  // Every case starts at (10, 20), scale 1.5, rotation 30, alpha 0.5.
  const Case cases[] = {
      {"Zoom enlarges by 2 - z", [] { gEffects::Zoom("coin", 1, 0.9f, 0.8f); }, 10, 20, 1.1f, 1.2f, 30, 0.5f},
      {"Zoom of 1 is scale 1", [] { gEffects::Zoom("coin", 1, 1, 1); }, 10, 20, 1, 1, 30, 0.5f},
      {"Scale with offsets", [] { gEffects::Scale("coin", 1, 2, 3, 5, -5); }, 15, 15, 2, 3, 30, 0.5f},
      {"Rotate is relative", [] { gEffects::Rotate("coin", 1, 45); }, 10, 20, 1.5f, 1.5f, 75, 0.5f},
      {"RotateTo is absolute", [] { gEffects::RotateTo("coin", 1, 45); }, 10, 20, 1.5f, 1.5f, 45, 0.5f},
      {"MoveTo", [] { gEffects::MoveTo("coin", 1, 1, 2); }, 1, 2, 1.5f, 1.5f, 30, 0.5f},
      {"Hide", [] { gEffects::Hide("coin", 1); }, 10, 20, 1, 1, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's thread must go before the start values are set, and these must be in
    // place before the effect starts, because relative effects build on them: Rotate ends at 30 +
    // 45 = 75.
    gTransition.release();
    gEffects::Set("coin", {.alpha = 0.5f, .x = 10, .y = 20, .xScale = 1.5f, .yScale = 1.5f, .rotation = 30});
    c.start();
    Update(10);
    EXPECT_FLOAT_EQ(coin.x, c.x);
    EXPECT_FLOAT_EQ(coin.y, c.y);
    EXPECT_FLOAT_EQ(coin.xScale, c.xScale);
    EXPECT_FLOAT_EQ(coin.yScale, c.yScale);
    EXPECT_FLOAT_EQ(coin.rotation, c.rotation);
    EXPECT_FLOAT_EQ(coin.alpha, c.alpha);
  }
}

TEST_F(EffectsTest, ZoomFromStartsShiftedAndScaledAndReturns) {
  auto& coin = AddItem("coin", 100, 100, 40, 20);
  // With fx 1 and fy -1 the item starts half its size away: 100 + 40 / 2 = 120 and 100 - 20 / 2 =
  // 90.
  gEffects::ZoomFrom("coin", 1, 0.5f, 0.5f, 1, -1);
  Update(1, 0);
  EXPECT_FLOAT_EQ(coin.xScale, 1.5f);
  EXPECT_FLOAT_EQ(coin.x, 120);  // fx of half the width
  EXPECT_FLOAT_EQ(coin.y, 90);
  Update(10);
  EXPECT_FLOAT_EQ(coin.xScale, 1);
  EXPECT_FLOAT_EQ(coin.x, 100);
  EXPECT_FLOAT_EQ(coin.y, 100);
}

TEST_F(EffectsTest, ZoomInOutGoesOutAndComesBackToWhereItStarted) {
  auto& coin = AddItem("coin", 100, 100, 40, 20);
  // Waits half of the 1 s delay, then goes 1 s out and 1 s back: 5 + 10 + 10 updates.
  gEffects::ZoomInOut("coin", 2, 0.5f, 0.5f, 1, 0, 1);
  Update(5);
  EXPECT_FLOAT_EQ(coin.xScale, 1);  // half the delay
  Update(10);
  EXPECT_FLOAT_EQ(coin.xScale, 1.5f);
  EXPECT_FLOAT_EQ(coin.x, 120);
  Update(5);
  EXPECT_FLOAT_EQ(coin.xScale, 1.25f);
  Update(5);
  EXPECT_FLOAT_EQ(coin.xScale, 1);
  EXPECT_FLOAT_EQ(coin.x, 100);
  EXPECT_FALSE(gTransition.hasThread("coin"));
}

TEST_F(EffectsTest, ParabolicMovePassesTheApexAndEndsOnTheTarget) {
  auto& coin = AddItem("coin", 0, 100);
  bool done = false;
  gEffects::ParabolicMove(
      "coin", 1, 100, 20, 50, nullptr, [&] { done = true; }, 0.5);
  Update(5);
  EXPECT_FLOAT_EQ(coin.x, 0);  // the delay
  Update(5);
  EXPECT_FLOAT_EQ(coin.x, 50);
  EXPECT_FLOAT_EQ(coin.y, 70);  // end y 120 less the height
  Update(5);
  EXPECT_FLOAT_EQ(coin.x, 100);
  EXPECT_FLOAT_EQ(coin.y, 120);
  Update();
  EXPECT_TRUE(done);

  // From (100, 120) to (100, 80): y cannot be computed from x here, so it runs in a straight line
  // and is at 100 half way.
  gEffects::ParabolicMove("coin", 1, 0, -40, 10);  // straight up: no parabola through one x
  Update(5);
  EXPECT_FLOAT_EQ(coin.y, 100);
}

TEST_F(EffectsTest, AddReplacesTheCallbacksOfItsParameters) {
  AddItem("coin");
  std::vector<std::string> calls;
  // The separate callback takes the place of the one in the parameters. The first update ends the
  // 100 ms, the second runs the callback.
  const ThreadId id =
      gEffects::Add("coin", {.time = 100, .alpha = 0, .onComplete = [&] { calls.push_back("old"); }},
                    [&] { calls.push_back("new"); });
  EXPECT_EQ(id, gTransition.id());
  Update(2);
  EXPECT_THAT(calls, ::testing::ElementsAre("new"));
}

TEST_F(EffectsTest, PresetsOnAnUnregisteredItemStillComplete) {
  bool done = false;
  gEffects::Fade("ghost", 0.1, 0.f, 1.f, 0, [&] { done = true; });
  gEffects::Move("ghost", 0.1, 5, 5);
  gEffects::ZoomFrom("ghost", 0.1, 0.5f, 0.5f);
  Update(2);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tessel
