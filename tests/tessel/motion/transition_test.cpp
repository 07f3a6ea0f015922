/*
 * Pins down the timing rules of gTransition, which runs tweens, timers and frame counters as
 * threads with ids from one counter. An update first runs the completions queued by the previous
 * one, then advances the threads, newest first, and queues the completions of those that end.
 * Tests create threads, step time with Update (100 ms unless told otherwise) and look at item
 * fields and recorded events between steps. The exact update counts matter: one update more or
 * less would hide the gap between a thread's end and its callback.
 */
#include "tessel/motion/transition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/motion_fixture.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using TransitionTest = testing::MotionTest;

// The long timer has an empty completion and serves as a probe: its step logs a tick in every
// update. In the second update "done" comes before the tick, so completions run ahead of the
// steps.
TEST_F(TransitionTest, ACompletionRunsAtTheStartOfTheUpdateAfterItsThreadEnds) {
  std::vector<std::string> events;
  gTransition.performWithDelay(100, [&] { events.push_back("done"); });
  gTransition.performWithDelay(1000, {}, 1, [&](double) { events.push_back("tick"); });
  Update();  // reaches the delay: queued, not run
  EXPECT_THAT(events, ElementsAre("tick"));
  Update();
  EXPECT_THAT(events, ElementsAre("tick", "done", "tick"));
}

TEST_F(TransitionTest, CompletionsOfOneUpdateRunNewestThreadFirst) {
  std::vector<char> order;
  gTransition.performWithDelay(200, [&] { order.push_back('A'); });
  gTransition.performWithDelay(200, [&] { order.push_back('B'); });
  gTransition.performWithDelay(100, [&] { order.push_back('C'); });
  // C ends in the first update and runs in the second, the same update in which A and B end. Those
  // two follow in the third, B first because it is newer.
  Update(2);
  EXPECT_THAT(order, ElementsAre('C'));
  Update();
  EXPECT_THAT(order, ElementsAre('C', 'B', 'A'));
}

// The step callback receives the update's length in seconds, so 16 ms arrives as 0.016. It isn't
// called again in the second update, since the thread has already ended and just its completion is
// left.
TEST_F(TransitionTest, ATimerOfNoDelayRunsItsStepOnceAndCompletesInTheSecondUpdate) {
  std::vector<double> steps;
  bool done = false;
  gTransition.performWithDelay(
      0, [&] { done = true; }, 1, [&](double seconds) { steps.push_back(seconds); });
  Update(1, 16);
  EXPECT_THAT(steps, ElementsAre(0.016));
  EXPECT_FALSE(done);
  Update(1, 16);
  EXPECT_TRUE(done);
  EXPECT_THAT(steps, ElementsAre(0.016));
}

TEST_F(TransitionTest, ATweenInterpolatesAndWritesTheFinishValuesAtItsEnd) {
  auto& item = AddItem("coin", 10, 20);
  bool done = false;
  gTransition.to("coin", {.time = 400, .x = 50, .rotation = 90, .onComplete = [&] { done = true; }});
  // A quarter of 400 ms has passed: x is 10 + 40/4 = 20 and rotation 90/4 = 22.5.
  Update();
  EXPECT_FLOAT_EQ(item.x, 20);
  EXPECT_FLOAT_EQ(item.rotation, 22.5f);
  EXPECT_FLOAT_EQ(item.y, 20);  // not a key of this tween
  Update(3);
  EXPECT_FLOAT_EQ(item.x, 50);
  EXPECT_FLOAT_EQ(item.rotation, 90);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
}

TEST_F(TransitionTest, ATweenWithoutTimeWritesAndCompletesInItsFirstUpdate) {
  auto& item = AddItem("coin");
  int completions = 0;
  gTransition.to("coin", {.alpha = 0.25f, .onComplete = [&] { ++completions; }});
  EXPECT_FLOAT_EQ(item.alpha, 1);  // nothing at the call
  Update();
  EXPECT_FLOAT_EQ(item.alpha, 0.25f);
  // The thread is gone although its completion is still waiting, so a count of 0 doesn't mean that
  // all callbacks have run.
  EXPECT_EQ(gTransition.threadCount(), 0u);
  Update();
  EXPECT_EQ(completions, 1);
}

// Both tweens start from 0.5 and write in every update. Halfway the older one gives 0.25 and the
// newer one 0.75; threads are walked newest first, so the older write comes last and stays.
TEST_F(TransitionTest, TheOlderOfTwoTweensOnOnePropertyWins) {
  auto& item = AddItem("coin");
  item.alpha = 0.5f;
  gTransition.to("coin", {.time = 1000, .alpha = 0});
  gTransition.to("coin", {.time = 1000, .alpha = 1});
  Update(5);
  EXPECT_FLOAT_EQ(item.alpha, 0.25f);
}

TEST_F(TransitionTest, ADelayedTweenStartsFromTheValuesAtTheCall) {
  auto& item = AddItem("coin", 0, 0);
  gTransition.to("coin", {.time = 1000, .delay = 500, .x = 100});
  item.x = 40;  // moved by other code during the delay
  Update(4);
  EXPECT_FLOAT_EQ(item.x, 40);  // a thread in its delay writes nothing
  // At 500 ms the delay is over and the tween writes its start value, 0, which was taken at the
  // call. The 40 set meanwhile is lost.
  Update(1);
  EXPECT_FLOAT_EQ(item.x, 0);
  Update(5);
  EXPECT_FLOAT_EQ(item.x, 50);
}

// The given value is the start and the current one the finish: x runs from 10 to 30, so it jumps
// to 20 in the first update, halfway through. Code that wants the start value on screen at once
// must set it itself.
TEST_F(TransitionTest, FromWritesNothingAtTheCallAndTweensBackToTheValuesAtTheCall) {
  auto& item = AddItem("coin", 30, 0);
  gTransition.from("coin", {.time = 200, .x = 10});
  EXPECT_FLOAT_EQ(item.x, 30);
  Update();
  EXPECT_FLOAT_EQ(item.x, 20);
  Update();
  EXPECT_FLOAT_EQ(item.x, 30);
}

TEST_F(TransitionTest, APausedTweenKeepsWritingItsFrozenValues) {
  auto& item = AddItem("coin", 0, 0);
  const ThreadId id = gTransition.to("coin", {.time = 1000, .x = 100});
  Update(3);
  ASSERT_TRUE(gTransition.pause(id, true));
  // Pausing stops the thread's time but not its writes, so this value is overwritten with 30 in
  // the next update. To move an item by hand, cancel its tween. After the pause the tween goes on
  // from 300 ms, which gives 40.
  item.x = 999;
  Update(2);
  EXPECT_FLOAT_EQ(item.x, 30);
  gTransition.pause(id, false);
  Update();
  EXPECT_FLOAT_EQ(item.x, 40);
}

TEST_F(TransitionTest, TheCurveIsReadUnclamped) {
  auto& item = AddItem("coin", 0, 0);
  gTransition.to(
      "coin", {.time = 1000, .transition = [](double t, double, double, double) { return 2 * t; }, .x = 100});
  // At 800 of 1000 ms the curve returns 1.6, which puts x at 160, beyond the finish value. Curves
  // may therefore overshoot on purpose.
  Update(8);
  EXPECT_FLOAT_EQ(item.x, 160);
  Update(2);
  EXPECT_FLOAT_EQ(item.x, 100);  // the end writes the finish values themselves
}

// The time beyond a cycle's end counts toward the next: 140 ms leaves 40, so the second cycle ends
// at 210. If each cycle began at zero, the ends would fall at 140, 280 and 420 ms and the
// callbacks would run in updates 3, 5 and 7.
TEST_F(TransitionTest, ARepeatingTimerCarriesItsOvershoot) {
  std::vector<int> completedIn;
  int update = 0;
  gTransition.performWithDelay(
      100, [&] { completedIn.push_back(update); }, 3);
  // Steps of 70 ms: the cycles end at 140, 210 and 350 ms elapsed, in updates 2, 3 and 5; each
  // completion runs at the start of the update after.
  for (update = 1; update <= 7; ++update) gTransition.update(70);
  EXPECT_THAT(completedIn, ElementsAre(3, 4, 6));
  EXPECT_EQ(gTransition.threadCount(), 0u);
}

// Zero iterations means no end. The completion still runs once per finished cycle: the first is
// queued at 300 ms and runs in the update to 350 ms, while the thread stays in the list.
TEST_F(TransitionTest, AnEndlessTweenWaitsItsDelayInEveryCycleAndRestartsFromItsFirstStartValues) {
  auto& item = AddItem("coin", 0, 0);
  int completions = 0;
  gTransition.to(
      "coin", {.time = 200, .delay = 100, .iterations = 0, .x = 100, .onComplete = [&] { ++completions; }});
  item.x = 70;
  std::vector<float> xs;
  for (int i = 0; i < 8; ++i) {
    Update(1, 50);
    xs.push_back(item.x);
  }
  // A cycle of 300 ms: the delay writes nothing, then 0 -> 100. The second cycle waits the delay again
  // (the item stays at 100) and starts from 0, the value at the call, not from 70 or 100.
  EXPECT_THAT(xs, ElementsAre(FloatEq(70), FloatEq(0), FloatEq(25), FloatEq(50), FloatEq(75), FloatEq(100),
                              FloatEq(100), FloatEq(0)));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(gTransition.hasThread("coin"));
}

TEST_F(TransitionTest, FrameThreadsCountUpdatesFromTheCall) {
  std::vector<std::string> events;
  int update = 0;
  // The text is captured by value because the parameter dies when mark returns; update is captured
  // by reference so that the label shows when the callback ran.
  auto mark = [&](std::string what) {
    return [&events, &update, what] { events.push_back(what + std::to_string(update)); };
  };
  // Between updates: due in the n-th update, run at the start of update n + 1; 0 and 1 both mean the next.
  gTransition.performInFrames(0, mark("n0@"));
  gTransition.performInFrames(1, mark("n1@"));
  gTransition.performInFrames(2, mark("n2@"));
  // From inside an update: the update in progress counts as the first.
  gTransition.performWithDelay(0, [&] { gTransition.performInFrames(2, mark("inner@")); });
  for (update = 1; update <= 5; ++update) Update();
  EXPECT_THAT(events, ElementsAre("n1@2", "n0@2", "n2@3", "inner@4"));
}

TEST_F(TransitionTest, CompletingAThreadFinishesItInTheNextUpdate) {
  auto& item = AddItem("coin", 0, 0);
  bool done = false;
  const ThreadId id = gTransition.to("coin", {.time = 1000, .x = 100, .onComplete = [&] { done = true; }});
  Update();
  // complete() writes nothing itself. The next update puts x at 100 and queues the callback, the
  // one after runs it, and from then on the id is unknown.
  ASSERT_TRUE(gTransition.complete(id));
  Update();
  EXPECT_FLOAT_EQ(item.x, 100);
  EXPECT_FALSE(done);
  Update();
  EXPECT_TRUE(done);
  EXPECT_FALSE(gTransition.complete(id));
}

// Cancelling removes a thread, not a callback that is already queued. Here a has ended, so its
// completion still runs, while b is dropped before it ends; had b completed too, the count would
// be 2.
TEST_F(TransitionTest, CancellingRunsNoCallbackButLeavesAQueuedCompletion) {
  AddItem("coin");
  int completions = 0;
  const ThreadId a = gTransition.to("coin", {.time = 100, .alpha = 0, .onComplete = [&] { ++completions; }});
  Update();  // a ends and queues its completion
  const ThreadId b = gTransition.to("coin", {.time = 100, .alpha = 1, .onComplete = [&] { ++completions; }});
  EXPECT_FALSE(gTransition.cancel(a));  // no longer a thread
  EXPECT_TRUE(gTransition.cancelThread("coin"));
  EXPECT_FALSE(gTransition.cancel(b));
  EXPECT_FALSE(gTransition.hasThread("coin"));
  Update(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, SearchesByTargetMatchOnlyTweensOfThatItem) {
  auto& coin = AddItem("coin", 0, 0);
  AddItem("key");
  gTransition.to("coin", {.time = 1000, .x = 100});
  gTransition.to("coin", {.time = 1000, .y = 100});
  gTransition.to("key", {.time = 1000, .x = 100});
  gTransition.performWithDelay(1000, {});
  // The pause takes in both coin tweens, and completeThread finishes them although they are
  // paused. The tween of "key" and the timer, which has no target, are the two threads left.
  EXPECT_TRUE(gTransition.pauseThread("coin", true));
  Update();
  EXPECT_FLOAT_EQ(coin.x, 0);
  EXPECT_TRUE(gTransition.completeThread("coin"));
  Update();
  EXPECT_FLOAT_EQ(coin.x, 100);
  EXPECT_FLOAT_EQ(coin.y, 100);
  EXPECT_FALSE(gTransition.hasThread("coin"));
  EXPECT_TRUE(gTransition.hasThread("key"));
  EXPECT_FALSE(gTransition.cancelThread("nothing"));
  EXPECT_FALSE(gTransition.pause(999, true));
  EXPECT_EQ(gTransition.threadCount(), 2u);
}

TEST_F(TransitionTest, ReleaseDropsThreadsAndQueuedCompletionsAndRestartsTheIds) {
  bool ran = false;
  gTransition.performWithDelay(0, [&] { ran = true; });
  gTransition.performInFrames(3, [&] { ran = true; });
  // After this update the zero timer is a queued completion and the frame counter is still a
  // thread, so the release has one of each to drop.
  Update();
  const auto frame = gTransition.frame();
  gTransition.release();
  // The frame number goes on across a release, unlike the ids, which start again at 1. An id kept
  // from before a release may therefore name a different thread afterwards.
  EXPECT_EQ(gTransition.frame(), frame);
  Update(5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(gTransition.performWithDelay(0, {}), 1);
  EXPECT_EQ(gTransition.performInFrames(1, {}), 2);
}

// The newer timer's completion runs first, and its release empties the queue before "older" gets
// its turn. The timer made after the release belongs to the fresh state: it ends in the same
// update and calls back in the third.
TEST_F(TransitionTest, AReleaseFromACompletionDropsTheRestOfTheQueueAndKeepsWhatComesAfter) {
  std::vector<std::string> events;
  gTransition.performWithDelay(100, [&] { events.push_back("older"); });
  gTransition.performWithDelay(100, [&] {
    events.push_back("switch");
    gTransition.release();  // a scene switch from a completion
    gTransition.performWithDelay(0, [&] { events.push_back("new scene"); });
  });
  Update(3);
  EXPECT_THAT(events, ElementsAre("switch", "new scene"));
}

TEST_F(TransitionTest, ThreadsCreatedByAStepWaitForTheNextUpdateButMayFinishInThisOne) {
  std::vector<std::string> events;
  bool created = false;
  gTransition.performWithDelay(1000, {}, 1, [&](double) {
    // The step runs in every update, so this guard keeps it from making a second timer.
    if (created) return;
    created = true;
    gTransition.performWithDelay(
        0, [&] { events.push_back("zero"); }, 1,
        [&](double seconds) { events.push_back("run " + std::to_string(seconds)); });
  });
  Update();
  EXPECT_THAT(events, IsEmpty());  // not advanced in the step that made it, yet finished there
  Update();
  // No "run" entry appears: the new timer ended in the update that created it, without its step
  // callback being called.
  EXPECT_THAT(events, ElementsAre("zero"));
}

TEST_F(TransitionTest, AStepMayCancelItselfAndOlderThreads) {
  auto& item = AddItem("coin", 0, 0);
  bool completed = false;
  const ThreadId older =
      gTransition.to("coin", {.time = 100, .x = 100, .onComplete = [&] { completed = true; }});
  // Declared before the call because the lambda captures it by reference. The step first runs
  // inside an update, when the id has been assigned.
  ThreadId self = 0;
  self = gTransition.performWithDelay(
      100, [&] { completed = true; }, 1,
      [&](double) {
        gTransition.cancel(older);
        gTransition.cancel(self);
        gTransition.to("coin", {.time = 100, .y = 50});  // the list grows during the walk
      });
  // The timer is newer than the tween, so its step runs before the tween is advanced and x stays
  // 0. Both would have ended in this update, yet neither completes, because they were cancelled
  // first.
  Update();
  EXPECT_FLOAT_EQ(item.y, 0);  // the new tween waits for the next update
  EXPECT_EQ(gTransition.threadCount(), 1u);
  Update(2);
  EXPECT_FLOAT_EQ(item.x, 0);
  EXPECT_FLOAT_EQ(item.y, 50);
  EXPECT_FALSE(completed);
  EXPECT_EQ(gTransition.threadCount(), 0u);
}

// The item is looked up by name while the tween runs, so it may vanish midway or never exist. The
// time still counts down and the completion still comes, in the third update for "coin".
TEST_F(TransitionTest, ATweenWhoseItemIsGoneWritesNothingAndStillCompletes) {
  AddItem("coin");
  bool done = false;
  gTransition.to("coin", {.time = 200, .alpha = 0, .onComplete = [&] { done = true; }});
  gTransition.to("ghost", {.time = 100, .alpha = 0});  // never registered
  Update();
  gSDK::RemoveObject("coin");
  Update(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(gTransition.threadCount(), 0u);
}

// The expected numbers depend on the order of these calls, and id() returns the last one given
// out.
TEST_F(TransitionTest, AllThreadsShareOneIdCounter) {
  AddItem("coin");
  EXPECT_EQ(gTransition.to("coin", {}), 1);
  EXPECT_EQ(gTransition.from("coin", {}), 2);
  EXPECT_EQ(gTransition.performWithDelay(10, {}), 3);
  EXPECT_EQ(gTransition.performInFrames(1, {}), 4);
  EXPECT_EQ(gTransition.id(), 4);
}

}  // namespace
}  // namespace tessel
