/*
 * Checks which shard of the broken mirror may be laid next. CanLay takes a shard, the expert flag
 * and a callback that tells whether a given shard is already in place; ShardsBeneath gives the
 * shards one rests on. The callbacks read plain sets, so no scene is needed.
 */
#include "scenes/coatroom_ab/mirror.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace scenes::coatroom_ab {
namespace {

TEST(MirrorTest, InRegularModeAnyShardGoesInAtAnyTime) {
  const std::set<int> none;
  for (int n = 1; n <= kShards; ++n)
    EXPECT_TRUE(CanLay(n, false, [&](int shard) { return none.contains(shard); })) << n;
}

TEST(MirrorTest, InExpertModeAShardWaitsForEveryShardBeneathIt) {
  struct Case {
    int shard;
    std::set<int> placed;
    bool allowed;
  };
  // The second case lays everything except 13 and shard 8 is still refused, while 13 alone is
  // enough. Shard 13 in turn needs both 5 and 10, and either one alone fails.
  for (const auto& [shard, placed, allowed] : {
           Case{8, {}, false},
           Case{8, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}, false},
           Case{8, {13}, true},
           Case{13, {10}, false},
           Case{13, {5}, false},
           Case{13, {5, 10}, true},
           Case{1, {3}, false},
           Case{1, {3, 5}, true},
           Case{3, {}, true},
           Case{5, {}, true},
           Case{10, {}, true},
       }) {
    EXPECT_EQ(CanLay(shard, true, [&](int n) { return placed.contains(n); }), allowed)
        << "shard " << shard << " after " << placed.size() << " others";
  }
}

// Laying the shards one after another in expert mode: the order the frame's picture suggests works, and
// every shard can be reached at all (the table has no cycle).
TEST(MirrorTest, TheMirrorCanBeMendedInExpertMode) {
  std::set<int> placed;
  // Captures the set by reference, so each insert counts for the next CanLay.
  const auto in = [&](int n) { return placed.contains(n); };
  for (const int n : {3, 5, 10, 2, 4, 1, 6, 7, 12, 9, 11, 13, 8}) {
    ASSERT_TRUE(CanLay(n, true, in)) << n;
    placed.insert(n);
  }

  placed.clear();
  // A round lays whatever is allowed by then. Without a cycle at least one more shard goes in each
  // time, so kShards rounds are enough.
  for (int round = 0; round < kShards && static_cast<int>(placed.size()) < kShards; ++round) {
    for (int n = 1; n <= kShards; ++n)
      if (!in(n) && CanLay(n, true, in)) placed.insert(n);
  }
  EXPECT_EQ(static_cast<int>(placed.size()), kShards);
}

TEST(MirrorTest, NamesOutsideThePuzzleRestOnNothing) {
  EXPECT_TRUE(ShardsBeneath(0).empty());
  EXPECT_TRUE(ShardsBeneath(kShards + 1).empty());
}

}  // namespace
}  // namespace scenes::coatroom_ab
