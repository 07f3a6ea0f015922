/*
 * Checks the table helpers on vectors, maps and the dynamic Table type: shuffling, random picks,
 * searches, comparison and merging. Scripted draws fix the random results where the exact order
 * matters.
 */
#include "tessel/base/extends_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace tessel::table {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(TableShuffle, SmallListsFollowTheVariant) {
  circus_test::ScriptedRandom random;
  EXPECT_THAT(shuffle(std::vector<std::string>{"a"}), ElementsAre("a"));
  EXPECT_TRUE(shuffle(std::vector<int>{}).empty());
  // With two elements the last step can draw only place 1, so the pair is always swapped.
  EXPECT_THAT(shuffle(std::vector<std::string>{"a", "b"}), ElementsAre("b", "a"));
}

TEST(TableShuffle, DrawsFromTheGrowingPrefixAndNeverFromTheLastPlaceAtTheEnd) {
  // Draws j = 1, 1, 2 for i = 1, 2, 3: the last step draws from 1..2, not 1..3.
  circus_test::ScriptedRandom random({1, 1, 2});
  // The result grows as 10, then 20 10 with 10 moved aside, then 20 30 10: each new value takes
  // the drawn place and the old one goes to the end.
  EXPECT_THAT(shuffle(std::vector<int>{10, 20, 30}), ElementsAre(20, 30, 10));
  EXPECT_THAT(random.calls(), ElementsAre(1, 2, 2));
}

TEST(TableShuffle, LastElementIsNeverLastAndNothingIsLost) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7};
  for (int round = 0; round < 500; ++round) {
    const auto shuffled = shuffle(list);
    ASSERT_EQ(shuffled.size(), list.size());
    // The last step never draws its own place, so 7 can't stay last; many rounds make a lapse
    // likely to show.
    EXPECT_NE(shuffled.back(), 7);
    EXPECT_THAT(shuffled, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
  }
}

TEST(TableRandom, PicksAndEmptyLists) {
  circus_test::ScriptedRandom random({2});
  EXPECT_EQ(table::random(std::vector<int>{}), std::nullopt);
  // Draws count from 1, so 2 picks the second value. The empty list before it used up no draw.
  EXPECT_EQ(table::random(std::vector<int>{5, 6, 7}), 6);
  EXPECT_THAT(table::random(std::vector<std::string>{"x"}, 3), ElementsAre("x", "x", "x"));
  EXPECT_TRUE(table::random(std::vector<int>{}, 3).empty());
}

TEST(TableRandom, UniquePicksAreDistinctAndNoMoreThanTheList) {
  const std::vector<int> list{1, 2, 3, 4};
  const auto two = table::random(list, 2, true);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
  // Asking for nine unique values from four gives all four.
  EXPECT_THAT(table::random(list, 9, true), UnorderedElementsAre(1, 2, 3, 4));
}

TEST(TableValues, HasAndSameLookAtEveryValue) {
  const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_TRUE(has(map, 2));
  EXPECT_FALSE(has(map, 3));
  EXPECT_TRUE(has(Table{{"key", "v"}}, Value("v")));
  // Order and repeats don't matter, only which values occur; for a map the keys are ignored too.
  EXPECT_TRUE(same(std::vector<int>{1, 1, 2}, std::vector<int>{2, 1}));
  EXPECT_FALSE(same(std::vector<int>{1}, std::vector<int>{1, 2}));
  EXPECT_TRUE(same(std::vector<int>{2, 1}, map));
}

TEST(TableValues, KeysLengthsAndChecks) {
  const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_THAT(set2table(map), UnorderedElementsAre("a", "b"));
  EXPECT_EQ(length(map), 2u);
  EXPECT_EQ(length(static_cast<const std::map<std::string, int>*>(nullptr)), 0u);
  EXPECT_EQ(key(map, 2), std::optional<std::string>("b"));
  // Vector keys are indexes from 0, so the second value has key 1.
  EXPECT_EQ(key(std::vector<int>{4, 5}, 5), std::optional<std::size_t>(1));
  EXPECT_FALSE(check(Table{{1, true}, {2, false}}));
  // Only false fails the check; the number 0 passes.
  EXPECT_TRUE(check(Table{{1, true}, {2, 0}}));
  // The end is included when a step lands on it.
  EXPECT_THAT(sequence(1, 7, 3), ElementsAre(1, 4, 7));
  EXPECT_THAT(sequence(3, 1, -1), ElementsAre(3, 2, 1));
  EXPECT_THAT(permutation(4), UnorderedElementsAre(1, 2, 3, 4));
}

TEST(TableMerge, NestedTablesMergeAndOtherValuesAreReplaced) {
  Table dst{{"a", 1}, {"sub", Table{{"x", 1}, {"y", 2}}}};
  merge(dst, Table{{"a", 2}, {"sub", Table{{"y", 3}}}, {"new", true}});
  // The nested x survives because sub is merged, not replaced.
  EXPECT_EQ(dst, (Table{{"a", 2}, {"sub", Table{{"x", 1}, {"y", 3}}}, {"new", true}}));
}

}  // namespace
}  // namespace tessel::table
