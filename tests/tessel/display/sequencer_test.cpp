/*
 * Steps a FrameSequencer by hand and compares the frames it shows, when it stops and when its
 * completions run. A sequence is defined, a thread is added under an item's name, prepare binds
 * the two and shows the first frame, and play lets update advance it. The end of the last pass
 * only queues the completion and the next update runs it, which is why tests call update once
 * more.
 */
#include "tessel/display/sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items_fixture.h"

namespace tessel {
namespace {

using testing::FatalMessage;

// One item on its own sequencer, with every frame it was shown recorded.
class Player {
 public:
  // The thread's callback captures this, so a Player must stay where it was constructed. prepare
  // already shows a frame, so shown is not empty when the constructor returns.
  explicit Player(const SequenceDef& definition, SequenceCallback onComplete = {}) {
    sequencer.addSequence(definition);
    sequencer.addThread("item", [this](int frame) { shown.push_back(frame); });
    sequencer.prepare("item", definition.name, std::move(onComplete));
    sequencer.play("item");
  }
  // Runs n updates of dt and gives the frames shown during them.
  std::vector<int> Run(int n, double dtMs) {
    // Drops what prepare or an earlier run showed, so the result holds the frames of these updates
    // alone.
    shown.clear();
    for (int i = 0; i < n; ++i) sequencer.update(dtMs);
    return shown;
  }

  FrameSequencer sequencer;
  std::vector<int> shown;
};

TEST(FrameSequencer, AFrameLastsUntilItsTimeIsExceededByWholeUpdates) {
  struct Case {
    double frameTimeMs, stepMs;
    int updatesPerFrame;
  };
  // A frame gives way when the elapsed time is greater than its own, not when it is equal: at 20
  // ms with steps of 10, the sums 10 and 20 keep it and 30 moves on, hence 3 updates. A time of 0
  // still takes one update.
  for (const Case& c : {Case{20, 10, 3}, Case{25, 10, 3}, Case{0, 10, 1}, Case{30, 10, 4}}) {
    Player player({.name = "walk", .frames = {1, 2, 3}, .time = c.frameTimeMs});
    EXPECT_EQ(player.shown, (std::vector<int>{1})) << "prepare shows the first frame at once";
    EXPECT_TRUE(player.Run(c.updatesPerFrame - 1, c.stepMs).empty()) << c.frameTimeMs;
    EXPECT_EQ(player.Run(1, c.stepMs), (std::vector<int>{2})) << c.frameTimeMs;
  }
}

TEST(FrameSequencer, APassCountEndsOnTheLastFrameAndCompletesAtTheNextUpdate) {
  int completions = 0;
  Player player({.name = "once", .frames = {1, 2, 3}, .time = 0.0, .loopCount = 1}, [&] { ++completions; });
  EXPECT_EQ(player.Run(2, 10), (std::vector<int>{2, 3}));
  EXPECT_TRUE(player.sequencer.isPlaying("item"));
  EXPECT_TRUE(player.Run(1, 10).empty());  // frame 3's time runs out: it stays, and playing stops
  EXPECT_FALSE(player.sequencer.isPlaying("item"));
  EXPECT_EQ(completions, 0);
  player.sequencer.update(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(player.sequencer.shownFrame("item"), 3);
}

TEST(FrameSequencer, ZeroAndNegativePassCountsLoopWithoutEnd) {
  for (int loopCount : {0, -1}) {
    Player player({.name = "spin", .frames = {1, 2}, .time = 0.0, .loopCount = loopCount});
    EXPECT_EQ(player.Run(5, 10), (std::vector<int>{2, 1, 2, 1, 2})) << loopCount;
    EXPECT_TRUE(player.sequencer.isPlaying("item"));
  }
}

TEST(FrameSequencer, StartAndCountFollowTheListedFramesBothEndsIncluded) {
  Player range({.name = "range", .start = 1, .count = 20, .time = 0.0, .loopCount = 1});
  EXPECT_EQ(range.Run(30, 1).size(), 20u);  // 21 frames: the first is shown by prepare
  EXPECT_EQ(range.sequencer.shownFrame("item"), 21);

  // The range 4 to 5 is appended to the listed frames, giving 9, 8, 4, 5; prepare has already
  // shown the 9.
  Player both({.name = "both", .frames = {9, 8}, .start = 4, .count = 1, .time = 0.0, .loopCount = 1});
  EXPECT_EQ(both.Run(10, 1), (std::vector<int>{8, 4, 5}));
}

TEST(FrameSequencer, FrameTimesMayComeFromAListOrAFunctionOfThePosition) {
  // Frame 1 takes 0, so the first update leaves it. Frame 2 takes 15: a sum of 10 is not enough,
  // 20 is.
  Player list({.name = "list", .frames = {1, 2, 3}, .time = std::vector<double>{0, 15}});
  EXPECT_EQ(list.Run(1, 10), (std::vector<int>{2}));
  EXPECT_TRUE(list.Run(1, 10).empty());
  EXPECT_EQ(list.Run(1, 10), (std::vector<int>{3}));  // past the list's end a frame takes 0

  // Positions count from 1: the first frame takes 0 and gives way at once, then 4 updates reach 40
  // of the second frame's 100 ms.
  Player function({.name = "function", .frames = {1, 2, 3}, .time = FrameTimeFunction([](int p) {
                                                              return p == 1 ? 0.0 : 100.0;
                                                            })});
  EXPECT_EQ(function.Run(5, 10), (std::vector<int>{2}));
}

TEST(FrameSequencer, ARedefinitionLeavesAPreparedThreadAlone) {
  Player player({.name = "wave", .frames = {1, 2}, .time = 0.0});
  player.sequencer.addSequence({.name = "wave", .frames = {7, 8, 9}, .time = 0.0});
  // The thread goes on with the frames it was prepared with. The new ones take effect at the next
  // prepare, which shows the 7 before the run clears it.
  EXPECT_EQ(player.Run(3, 10), (std::vector<int>{2, 1, 2}));
  player.sequencer.prepare("item", "wave");
  EXPECT_EQ(player.Run(2, 10), (std::vector<int>{8, 9}));
}

TEST(FrameSequencer, PauseKeepsThePositionAndPrepareStartsAgain) {
  Player player({.name = "walk", .frames = {1, 2, 3, 4}, .time = 0.0});
  player.Run(2, 10);
  player.sequencer.pause("item");
  EXPECT_TRUE(player.Run(3, 10).empty());
  player.sequencer.play("item");
  EXPECT_EQ(player.Run(1, 10), (std::vector<int>{4}));
  player.shown.clear();
  player.sequencer.prepare("item", "walk");
  EXPECT_EQ(player.shown, (std::vector<int>{1}));
  EXPECT_TRUE(player.sequencer.isPlaying("item")) << "prepare leaves the playing mark as it was";
}

TEST(FrameSequencer, CompletionsRunNewestThreadFirst) {
  FrameSequencer sequencer;
  std::vector<std::string> order;
  sequencer.addSequence({.name = "once", .frames = {1}, .time = 0.0, .loopCount = 1});
  for (const char* item : {"older", "newer"}) {
    sequencer.addThread(item, {});
    sequencer.prepare(item, "once", [&order, item] { order.push_back(item); });
    sequencer.play(item);
  }
  sequencer.update(10);
  sequencer.update(10);
  EXPECT_EQ(order, (std::vector<std::string>{"newer", "older"}));
}

TEST(FrameSequencer, DroppedCompletionsNeverRunNotEvenFromInsideTheRunOfTheQueue) {
  FrameSequencer sequencer;
  std::vector<std::string> ran;
  sequencer.addSequence({.name = "once", .frames = {1}, .time = 0.0, .loopCount = 1});
  for (const char* item : {"older", "newer", "third"}) {
    sequencer.addThread(item, {});
    // The first completion to run drops the queue, as a scene switch from it would.
    sequencer.prepare(item, "once", [&, item] {
      ran.push_back(item);
      sequencer.dropCompletions();
    });
    sequencer.play(item);
  }
  // This update queues all three completions. In the next one the newest, third, runs first and
  // drops the other two, so the queue must survive being emptied by one of its own entries.
  sequencer.update(10);
  sequencer.update(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"third"}));

  sequencer.prepare("older", "once", [&] { ran.push_back("again"); });
  sequencer.play("older");
  // The completion is queued here and dropped from outside before the update that would run it.
  sequencer.update(10);
  sequencer.dropCompletions();
  sequencer.update(10);
  EXPECT_EQ(ran.size(), 1u);
}

TEST(FrameSequencer, MisuseIsAProgrammingError) {
  FrameSequencer sequencer;
  EXPECT_EQ(FatalMessage([&] { sequencer.addSequence({.name = "empty"}); }),
            "Undefines sequence frames 'empty'");
  EXPECT_EQ(FatalMessage([&] { sequencer.prepare("item", "never"); }), "prepare: Sequence 'never' not found");
  sequencer.add({.frames = {1}});  // without a name: nothing
  sequencer.play("ghost");
  EXPECT_FALSE(sequencer.isPlaying("ghost")) << "an item without a thread cannot play";
}

TEST(FrameSequencer, ANewThreadIsNotLeftPlaying) {
  Player player({.name = "walk", .frames = {1, 2}, .time = 0.0});
  // Adding a thread under a name already in use takes the playing mark away, although the Player's
  // constructor called play.
  player.sequencer.addThread("item", [&](int frame) { player.shown.push_back(frame); });
  EXPECT_FALSE(player.sequencer.isPlaying("item"));
  EXPECT_TRUE(player.Run(2, 10).empty());
}

}  // namespace
}  // namespace tessel
