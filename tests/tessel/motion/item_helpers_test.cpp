/*
 * Exercises the item helpers against the global gTransition, on items that the tests register by
 * name. Helper durations are in seconds while a plain Update() advances 100 ms, so 0.5 means five
 * updates. Timed helpers hand their work to the tween engine: a thread ends in one update and its
 * completion runs at the start of the next. That is why the tests often check a value first and
 * the callback one update later.
 */
#include "tessel/motion/item_helpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "support/motion_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/motion/effects.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ItemHelpersTest = testing::MotionTest;

TEST_F(ItemHelpersTest, ShowAndHideWithoutADurationActBeforeTheyReturn) {
  auto& coin = AddItem("coin");
  coin.visible = false;
  coin.alpha = 0.3f;
  bool done = false;
  ShowItem("coin", std::nullopt, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(coin.visible);
  EXPECT_FLOAT_EQ(coin.alpha, 1);

  done = false;
  HideItem("coin", std::nullopt, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(coin.visible);
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  // No thread exists, so both calls bypassed the tween engine rather than starting a very short
  // tween.
  EXPECT_EQ(gTransition.threadCount(), 0u);
}

TEST_F(ItemHelpersTest, ShowItemWithADurationFadesInFromZeroAndCallsBackAfterTheFade) {
  auto& coin = AddItem("coin");
  coin.visible = false;
  bool done = false;
  ShowItem("coin", 0.5, [&] { done = true; });
  EXPECT_TRUE(coin.visible);
  // Alpha is already 0 when the item becomes visible, so a frame drawn before the first update
  // doesn't show it at full strength.
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  Update(5);
  EXPECT_FLOAT_EQ(coin.alpha, 1);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(ItemHelpersTest, HideItemWithADurationJumpsToOneFadesOutThenHides) {
  auto& coin = AddItem("coin");
  coin.alpha = 0.3f;
  std::vector<bool> visibleAtCallback;
  HideItem("coin", 0.5, [&] { visibleAtCallback.push_back(coin.visible); });
  // The fade starts from 1, not from the current 0.3, so three of its five steps leave 1 - 3/5 =
  // 0.4.
  EXPECT_FLOAT_EQ(coin.alpha, 1);
  Update(3);
  EXPECT_FLOAT_EQ(coin.alpha, 0.4f);
  EXPECT_TRUE(coin.visible);
  Update(2);
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  EXPECT_TRUE(coin.visible);  // hidden only with the completion
  Update();
  // The callback saw visible as false: the helper hides the item before it calls the caller's
  // function.
  EXPECT_THAT(visibleAtCallback, ElementsAre(false));
}

// A duration of 0 differs from none: the first update ends the thread and the second runs the
// callback. A caller that needs the callback to have run on return must pass std::nullopt.
TEST_F(ItemHelpersTest, AZeroDurationStillGoesThroughTheTweenEngine) {
  AddItem("coin");
  bool done = false;
  EnableItem("coin", true, 0, [&] { done = true; });
  Update();
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(ItemHelpersTest, ShowAndHideOfAnUnregisteredNameReportAndStillCallBack) {
  int calls = 0;
  ShowItem("ghost", std::nullopt, [&] { ++calls; });
  HideItem("ghost", 0.1, [&] { ++calls; });
  // The 0.1 s fade runs even without an item: one update ends it and the second runs its
  // completion.
  Update(2);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(log, ElementsAre("EnableWindow: Unknown window name 'ghost'",
                               "EnableWindow: Unknown window name 'ghost'"));
}

TEST_F(ItemHelpersTest, EnableItemsSetsVisibilityAloneUnlessGivenADuration) {
  auto& a = AddItem("a");
  auto& b = AddItem("b");
  // 0.5 is neither end of a fade, so a write to alpha by the calls without a duration would show.
  a.alpha = b.alpha = 0.5f;
  EnableItems({{"a", false}, {"b", true}});
  EXPECT_FALSE(a.visible);
  EXPECT_TRUE(b.visible);
  EnableItems({"a", "b"}, true);
  EXPECT_TRUE(a.visible);
  EXPECT_FLOAT_EQ(a.alpha, 0.5f);  // unlike ShowItem
  // Given a duration, alpha jumps from 0.5 to 1 and falls to 0 in two updates; the third clears
  // the visibility.
  EnableItems({"a", "b"}, false, 0.2);
  EXPECT_FLOAT_EQ(b.alpha, 1);
  Update(3);
  EXPECT_FALSE(a.visible);
  EXPECT_FALSE(b.visible);
  EXPECT_FLOAT_EQ(b.alpha, 0);
}

TEST_F(ItemHelpersTest, ForEachItemPassesEachItemAndTheExtraArgument) {
  std::vector<std::string> seen;
  ForEachItem([&](const std::string& item, int n) { seen.push_back(item + std::to_string(n)); },
              std::vector<std::string>{"a", "b"}, 7);
  EXPECT_THAT(seen, ElementsAre("a7", "b7"));
}

TEST_F(ItemHelpersTest, RemoveItemLeavesItsTweenToCompleteWithoutAnItem) {
  AddItem("coin");
  bool done = false;
  gTransition.to("coin", {.time = 200, .alpha = 0, .onComplete = [&] { done = true; }});
  // Removal doesn't cancel the tween. Its 200 ms end in the second update and the callback runs in
  // the third, so a completion can't assume that its item still exists.
  RemoveItem("coin");
  EXPECT_EQ(gSDK::GetObject("coin"), nullptr);
  Update(3);
  EXPECT_TRUE(done);
}

TEST_F(ItemHelpersTest, DelayedExecRunsAtOnceOnlyWithoutADelay) {
  std::vector<std::string> calls;
  DelayedExec(std::nullopt, [&] { calls.push_back("now"); });
  DelayedExec(0, [&] { calls.push_back("zero"); });
  DelayedExec(0.25, [&] { calls.push_back("quarter"); });
  EXPECT_THAT(calls, ElementsAre("now"));
  Update();
  EXPECT_THAT(calls, ElementsAre("now"));
  Update();  // the second update after the call
  EXPECT_THAT(calls, ElementsAre("now", "zero"));
  // 250 ms are passed in the third update, at 300 ms, so the callback runs at the start of the
  // fourth.
  Update(2);
  EXPECT_THAT(calls, ElementsAre("now", "zero", "quarter"));
}

TEST_F(ItemHelpersTest, NextFrameExecCountsUpdatesFromWhereItIsCalled) {
  std::vector<std::string> calls;
  int update = 0;
  // The lambdas read update by reference, so the label names the update in which the function ran.
  NextFrameExec([&] { calls.push_back("outer " + std::to_string(update)); });
  DelayedExec(0, [&] { NextFrameExec([&] { calls.push_back("inner " + std::to_string(update)); }); });
  for (update = 1; update <= 5; ++update) Update();
  // Between updates: the third update after the call. From a completion at the top of update 2: the
  // second update after that one.
  EXPECT_THAT(calls, ElementsAre("outer 3", "inner 4"));
}

TEST_F(ItemHelpersTest, DeferredCallsWithoutAFunctionWarnAndPendingOnesDieWithARelease) {
  bool ran = false;
  DelayedExec(0, {});
  NextFrameExec({});
  DelayedExec(0.1, [&] { ran = true; });
  EXPECT_THAT(log,
              ElementsAre("WARNING: DelayedExec empty callback", "WARNING: NextFrameExec empty callback"));
  // These 100 ms reach the delay, so the completion is already queued when the release drops it.
  Update();
  gTransition.release();  // a scene switch
  Update(3);
  EXPECT_FALSE(ran);
}

TEST_F(ItemHelpersTest, CallbackCallsOnlyASetFunction) {
  const std::function<bool(int)> unsetTest;
  const std::function<bool(int)> isOdd = [](int n) { return n % 2 == 1; };
  const std::function<int(int, int)> add = [](int a, int b) { return a + b; };
  int calls = 0;
  const std::function<void()> count = [&] { ++calls; };
  EXPECT_FALSE(Callback(unsetTest, 3));
  EXPECT_TRUE(Callback(isOdd, 3));
  EXPECT_EQ(Callback(add, 2, 3), 5);
  // A missing function gives std::nullopt, which a caller can tell from a function that returned
  // 0.
  EXPECT_EQ(Callback(std::function<int(int, int)>{}, 2, 3), std::nullopt);
  Callback(count);
  Callback(std::function<void()>{});
  EXPECT_EQ(calls, 1);

  // Functor resolves either form: the value 4 comes back as it is, while the function is called
  // with 21.
  EXPECT_EQ(Functor(ValueOrFunction<int>{4}), 4);
  EXPECT_EQ(Functor(ValueOrFunction<int, int>{[](int n) { return n * 2; }}, 21), 42);
  EXPECT_EQ(Functor(ValueOrFunction<int>{std::function<int()>{}}), std::nullopt);
}

TEST_F(ItemHelpersTest, AnimactionStartRunsItsStepsOneAfterAnother) {
  auto& coin = AddItem("coin", 0, 0);
  std::vector<std::string> events;
  AnimactionStart(
      {
          {.time = 0.2,
           .tween = {.x = 100},
           .onEnd = [&] { events.push_back("right at " + std::to_string(static_cast<int>(coin.x))); }},
          {.time = 0.1, .tween = {.y = 50}, .onEnd = [&] { events.push_back("down"); }},
      },
      "coin");
  // x arrives after two updates, but onEnd waits for the completion in the third.
  Update(2);
  EXPECT_FLOAT_EQ(coin.x, 100);
  Update();  // the first step's completion starts the second, which takes this one update
  EXPECT_FLOAT_EQ(coin.y, 50);
  EXPECT_THAT(events, ElementsAre("right at 100"));
  Update();
  EXPECT_THAT(events, ElementsAre("right at 100", "down"));

  events.clear();
  // Steps also run without an item name. The first onStart fires inside the call, and a step's
  // onEnd comes before the next onStart.
  AnimactionStart({
      {.time = 0.1,
       .onStart = [&] { events.push_back("start 1"); },
       .onEnd = [&] { events.push_back("end 1"); }},
      {.time = 0,
       .onStart = [&] { events.push_back("start 2"); },
       .onEnd = [&] { events.push_back("end 2"); }},
  });
  EXPECT_THAT(events, ElementsAre("start 1"));
  Update(4);
  EXPECT_THAT(events, ElementsAre("start 1", "end 1", "start 2", "end 2"));
}

TEST_F(ItemHelpersTest, ResetTimerRestartsTheFrameStepFromTheClock) {
  const engine::SteppedClock clock(12500);
  // Declared after the clock it refers to, so it is destroyed first.
  const engine::ScopedClock inForce(clock);
  // Nonzero steps beforehand prove that the zeros below come from gResetTimer. gTimer is in
  // seconds, gTimerMsc and gPrevTimer in milliseconds.
  gDeltaTimeMsc = 16;
  gDeltaTime = 0.016;
  gResetTimer();
  EXPECT_DOUBLE_EQ(gTimerMsc, 12500);
  EXPECT_DOUBLE_EQ(gTimer, 12.5);
  EXPECT_DOUBLE_EQ(gPrevTimer, 12500);
  EXPECT_DOUBLE_EQ(gDeltaTimeMsc, 0);
  EXPECT_DOUBLE_EQ(gDeltaTime, 0);
}

TEST_F(ItemHelpersTest, ThePauseFlagDoesNotStopTheTweens) {
  auto& coin = AddItem("coin");
  // The flag is only state to be queried; holding a tween takes a pause of its thread in
  // gTransition.
  PauseGame(true);
  EXPECT_TRUE(IsGamePaused());
  gEffects::FadeOut("coin", 0.2);
  Update(2);
  EXPECT_FLOAT_EQ(coin.alpha, 0);
  PauseGame(false);
  EXPECT_FALSE(IsGamePaused());
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace tessel
