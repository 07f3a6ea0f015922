/*
 * Checks the seeded random numbers: two global streams, Rules and Decoration, both restarted by
 * SeedRandom, and separate Random objects with a seed of their own. Runs are compared draw by
 * draw, so an extra or missing draw in a stream shifts everything after it. Ranges include both
 * ends, and a single argument n means 1 to n.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// Draws from the global stream, so the result depends on the last SeedRandom and on the draws made
// since.
std::vector<int> DrawRules(int count) {
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(Rules().Integer(1000000));
  return values;
}

TEST(Random, DecorationDrawsNeverChangeWhatTheRulesDraw) {
  SeedRandom(7);
  const std::vector<int> alone = DrawRules(20);

  SeedRandom(7);
  std::vector<int> interleaved;
  for (int i = 0; i < 20; ++i) {
    // Puts 0, 1, 2 or 3 decoration draws before each rules draw, so the streams interleave
    // unevenly.
    for (int j = 0; j < i % 4; ++j) Decoration().Real();
    interleaved.push_back(Rules().Integer(1000000));
  }
  EXPECT_EQ(alone, interleaved);
}

TEST(Random, OneSeedGivesTheSameRunAndTheStreamsDiffer) {
  SeedRandom(12345);
  const std::vector<int> first = DrawRules(50);
  SeedRandom(12345);
  EXPECT_EQ(DrawRules(50), first);

  // Seeded again so that both streams are compared from their first draw.
  SeedRandom(12345);
  std::vector<int> decoration;
  decoration.reserve(50);
  for (int i = 0; i < 50; ++i) decoration.push_back(Decoration().Integer(1000000));
  EXPECT_NE(decoration, first);

  SeedRandom(12346);
  EXPECT_NE(DrawRules(50), first);
}

// Saved replays depend on the exact sequence: a change of generator must be a deliberate one.
TEST(Random, TheSequenceOfASeedIsPinned) {
  Random random(42);
  // Elements in braces are evaluated left to right, so the array holds the draws in order.
  const std::array<int, 5> expected = {random.Integer(100), random.Integer(100), random.Integer(100),
                                       random.Integer(100), random.Integer(100)};
  Random again(42);
  for (int value : expected) EXPECT_EQ(again.Integer(100), value);
  EXPECT_EQ(expected, (std::array<int, 5>{14, 92, 59, 65, 51}));
}

TEST(Random, IntegersCoverTheirRangeEvenlyAndRealsStayBelowOne) {
  Random random(3);
  // Indexed by the value itself, 1 to 6; slot 0 stays empty.
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i) {
    const int value = random.Integer(6);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    ++counts[static_cast<std::size_t>(value)];
  }
  // About 11667 of each are expected with a standard deviation near 99, so 500 is a wide margin.
  // The fixed seed makes the outcome repeatable.
  for (int value = 1; value <= 6; ++value)
    EXPECT_NEAR(counts[static_cast<std::size_t>(value)], 70000 / 6.0, 500);

  for (int i = 0; i < 10000; ++i) {
    const double real = random.Real();
    ASSERT_GE(real, 0.0);
    ASSERT_LT(real, 1.0);
  }
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Integer(-2, 2);
    ASSERT_GE(value, -2);
    ASSERT_LE(value, 2);
  }
  EXPECT_EQ(random.Integer(1), 1);
}

TEST(Random, AnEmptyIntervalIsLoggedAndGivesOne) {
  std::vector<std::string> lines;
  ScopedLogListener listen([&](std::string_view line) { lines.emplace_back(line); });
  Random random(1);
  // Asking for 1 to 0 does not throw: it logs one line and returns 1.
  EXPECT_EQ(random.Integer(0), 1);
  EXPECT_EQ(lines, std::vector<std::string>{"Random: empty interval 1..0"});
}

}  // namespace
}  // namespace engine
