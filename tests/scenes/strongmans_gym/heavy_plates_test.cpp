#include "scenes/strongmans_gym/heavy_plates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scenes::strongmans_gym {
namespace {

std::vector<int> SizesOn(const HeavyPlates& plates, std::string_view bar) {
  return plates.board().Sizes(*plates.board().PegIndex(bar));
}

// A bar clicked and then another: the second click's outcome.
HeavyPlates::Click Move(HeavyPlates& plates, std::string_view from, std::string_view to) {
  plates.ClickItem(from);
  return plates.ClickItem(to);
}

TEST(HeavyPlatesTest, StartsWithBothStandsFullAndTheBarbellBare) {
  for (const bool expert : {false, true}) {
    HeavyPlates plates;
    plates.Reset(expert);
    EXPECT_EQ(SizesOn(plates, "bar_3"), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(SizesOn(plates, "bar_4"), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(SizesOn(plates, "bar_1").empty());
    EXPECT_TRUE(SizesOn(plates, "bar_2").empty());
    EXPECT_EQ(plates.board().pegs()[0].order, expert);
    EXPECT_FALSE(plates.board().pegs()[2].order);
    EXPECT_FALSE(plates.CheckDone());
  }
}

TEST(HeavyPlatesTest, TheEndsMayNeverDifferByMoreThanOnePlate) {
  HeavyPlates plates;
  plates.Reset(false);
  EXPECT_TRUE(Move(plates, "bar_3", "bar_1").moved);
  EXPECT_TRUE(plates.selected().empty());

  const PegBoard before = plates.board();
  const HeavyPlates::Click over = Move(plates, "bar_3", "bar_1");
  EXPECT_FALSE(over.handled);
  EXPECT_EQ(over.prompt, "plate_over");
  EXPECT_EQ(plates.board(), before) << "the plate goes back";
  EXPECT_EQ(plates.selected(), "bar_3") << "and stays picked";
  plates.ClickItem("bar_3");

  // Two and two, then one end straight onto the other: 1 and 3.
  EXPECT_TRUE(Move(plates, "bar_4", "bar_2").moved);
  EXPECT_TRUE(Move(plates, "bar_3", "bar_1").moved);
  EXPECT_TRUE(Move(plates, "bar_4", "bar_2").moved);
  EXPECT_EQ(Move(plates, "bar_1", "bar_2").prompt, "plate_over");
  EXPECT_EQ(SizesOn(plates, "bar_1").size(), 2u);
}

TEST(HeavyPlatesTest, RefusedMovesKeepTheBoardAndTheSelection) {
  struct Case {
    const char* what;
    bool expert;
    std::vector<std::pair<const char*, const char*>> before;  // moves made first
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"expert: a heavier plate onto a lighter one",
       true,
       {{"bar_3", "bar_1"}, {"bar_4", "bar_2"}},
       "bar_4",
       "bar_1"},
      {"a stand that holds six", false, {{"bar_3", "bar_1"}, {"bar_1", "bar_4"}}, "bar_3", "bar_4"},
  };
  for (const Case& c : cases) {
    HeavyPlates plates;
    plates.Reset(c.expert);
    for (const auto& [from, to] : c.before) ASSERT_TRUE(Move(plates, from, to).moved) << c.what;
    const PegBoard before = plates.board();
    const HeavyPlates::Click click = Move(plates, c.from, c.to);
    EXPECT_TRUE(click.handled) << c.what;
    EXPECT_EQ(click.prompt, "cant_move_plate") << c.what;
    EXPECT_EQ(plates.board(), before) << c.what;
    EXPECT_EQ(plates.selected(), c.from) << c.what;
  }

  // A full end refuses too, in either mode: five there, four on the other end, one left over.
  HeavyPlates full;
  full.Reset(false);
  full.Skip();
  ASSERT_TRUE(Move(full, "bar_2", "bar_3").moved);
  EXPECT_EQ(Move(full, "bar_3", "bar_1").prompt, "cant_move_plate");
}

TEST(HeavyPlatesTest, ExpertEndsTakeAPlateOfEqualSize) {
  HeavyPlates plates;
  plates.Reset(true);
  ASSERT_TRUE(Move(plates, "bar_3", "bar_1").moved);  // plate_s_1
  ASSERT_TRUE(Move(plates, "bar_3", "bar_2").moved);  // plate_m_1
  EXPECT_TRUE(Move(plates, "bar_4", "bar_1").moved) << "plate_s_2 onto plate_s_1";
  EXPECT_EQ(Move(plates, "bar_4", "bar_1").prompt, "cant_move_plate") << "plate_m_2 onto plate_s_2";
}

TEST(HeavyPlatesTest, SelectionFollowsClicksOnBarsOnly) {
  HeavyPlates plates;
  plates.Reset(false);
  EXPECT_TRUE(plates.ClickItem("bar_1").handled);
  EXPECT_TRUE(plates.selected().empty()) << "an empty bar is not picked";
  EXPECT_FALSE(plates.ClickItem("plate_s_1").handled);
  EXPECT_FALSE(plates.ClickItem("floor_background").handled);

  plates.ClickItem("bar_3");
  EXPECT_EQ(plates.selected(), "bar_3");
  const std::vector<HeavyPlates::Spot> spots = plates.Spots();
  const int top = *plates.board().DiskIndex("plate_s_1");
  EXPECT_TRUE(spots[top].lifted);
  EXPECT_EQ(spots[top].k, 5) << "one step out beyond its own place";
  EXPECT_EQ(spots[*plates.board().DiskIndex("plate_m_1")].k, 3);

  EXPECT_TRUE(plates.CanPick("bar_1"));
  EXPECT_FALSE(plates.CanPick("bar_3")) << "the picked bar itself";
  plates.ClickItem("bar_3");
  EXPECT_TRUE(plates.selected().empty()) << "a second click puts it back";
  EXPECT_TRUE(plates.CanPick("bar_4"));
  EXPECT_FALSE(plates.CanPick("bar_2"));
}

TEST(HeavyPlatesTest, OnlyTheExactRunSolvesAndTheSkipLeavesTheStandsBare) {
  HeavyPlates plates;
  plates.Reset(false);
  plates.Skip();
  EXPECT_TRUE(plates.CheckDone());
  EXPECT_TRUE(plates.skipped());
  EXPECT_TRUE(SizesOn(plates, "bar_3").empty());
  EXPECT_TRUE(SizesOn(plates, "bar_4").empty());

  // Plates of one size are interchangeable: swapping the two smallest still solves.
  ASSERT_TRUE(Move(plates, "bar_1", "bar_3").moved);
  ASSERT_TRUE(Move(plates, "bar_2", "bar_4").moved);
  ASSERT_TRUE(Move(plates, "bar_3", "bar_2").moved);
  EXPECT_FALSE(plates.CheckDone()) << "four and five";
  ASSERT_TRUE(Move(plates, "bar_4", "bar_1").moved);
  EXPECT_TRUE(plates.CheckDone());

  // Regular ends take any order, but only 5, 4, 3, 2, 1 is solved.
  ASSERT_TRUE(Move(plates, "bar_1", "bar_3").moved);
  ASSERT_TRUE(Move(plates, "bar_2", "bar_4").moved);
  ASSERT_TRUE(Move(plates, "bar_1", "bar_4").moved);
  ASSERT_TRUE(Move(plates, "bar_3", "bar_1").moved);
  ASSERT_TRUE(Move(plates, "bar_4", "bar_1").moved);
  EXPECT_EQ(SizesOn(plates, "bar_1"), (std::vector<int>{5, 4, 3, 1, 2}));
  EXPECT_FALSE(plates.CheckDone());
}

TEST(HeavyPlatesTest, PlatesStepOutwardFromTheBarsInnerEdge) {
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_1"), 100, 200, 0), 102);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_1"), 100, 200, 2), 128);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_2"), 100, 200, 0), 184);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_4"), 100, 200, 1), 162);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_3"), 100, 200, 5), 177);
}

// The fewest plate moves from the start to the solution, by a breadth-first search from both ends over
// the rules themselves. Every allowed move can be undone by the move back, which the search checks as it
// goes, so searching from the solution with the same moves is sound.
std::optional<int> ShortestSolution(bool expert) {
  HeavyPlates start;
  start.Reset(expert);
  HeavyPlates goal = start;
  goal.Skip();

  // A board by its sizes, as plates of one size are interchangeable: 3 bits a count, 3 bits a plate, the
  // bars from the last to the first.
  const auto key = [](const HeavyPlates& plates) {
    const PegBoard& board = plates.board();
    std::uint64_t k = 0;
    for (auto peg = board.pegs().rbegin(); peg != board.pegs().rend(); ++peg) {
      for (auto disk = peg->disks.rbegin(); disk != peg->disks.rend(); ++disk)
        k = k << 3 | static_cast<std::uint64_t>(board.Size(*disk));
      k = k << 3 | peg->disks.size();
    }
    return k;
  };
  // And back: the board laid out from a key, each size taking the first of its two plates still free.
  HeavyPlates board = start;
  const auto load = [&](std::uint64_t k) {
    std::vector<bool> used(board.board().disks().size());
    for (std::string_view bar : HeavyPlates::kBars) {
      std::vector<std::string> plates;
      for (std::uint64_t n = k & 7; n > 0; --n) {
        k >>= 3;
        const int size = static_cast<int>(k & 7);
        for (std::size_t d = 0; d < used.size(); ++d) {
          if (used[d] || board.board().disks()[d].size != size) continue;
          used[d] = true;
          plates.push_back(board.board().disks()[d].name);
          break;
        }
      }
      k >>= 3;
      board.Arrange(bar, plates);
    }
  };

  struct Side {
    std::unordered_map<std::uint64_t, int> depth;
    std::vector<std::uint64_t> frontier;
  };
  Side sides[2];
  for (int s = 0; s < 2; ++s) {
    const std::uint64_t k = key(s == 0 ? start : goal);
    sides[s].depth.reserve(1 << 20);
    sides[s].depth.emplace(k, 0);
    sides[s].frontier.push_back(k);
  }
  if (key(start) == key(goal)) return 0;

  int levels[2] = {0, 0};
  while (!sides[0].frontier.empty() && !sides[1].frontier.empty()) {
    const int s = sides[0].frontier.size() <= sides[1].frontier.size() ? 0 : 1;
    Side& side = sides[s];
    const Side& other = sides[1 - s];
    std::optional<int> best;
    std::vector<std::uint64_t> next;
    for (const std::uint64_t at : side.frontier) {
      load(at);
      if (key(board) != at) {
        ADD_FAILURE() << "a board that does not lay out again";
        return std::nullopt;
      }
      for (std::string_view a : HeavyPlates::kBars) {
        for (std::string_view b : HeavyPlates::kBars) {
          if (board.TryMove(a, b) != HeavyPlates::Move::kDone) continue;
          const std::uint64_t k = key(board);
          if (side.depth.emplace(k, levels[s] + 1).second) next.push_back(k);
          if (const auto met = other.depth.find(k); met != other.depth.end()) {
            const int total = levels[s] + 1 + met->second;
            if (!best || total < *best) best = total;
          }
          if (board.TryMove(b, a) != HeavyPlates::Move::kDone) {
            ADD_FAILURE() << "a move that cannot be undone";
            return std::nullopt;
          }
        }
      }
    }
    if (best) return best;
    side.frontier = std::move(next);
    ++levels[s];
  }
  return std::nullopt;
}

TEST(HeavyPlatesTest, TheShortestSolutionTakes27MovesAnd28InExpertMode) {
  EXPECT_EQ(ShortestSolution(false), 27);
  EXPECT_EQ(ShortestSolution(true), 28);
}

}  // namespace
}  // namespace scenes::strongmans_gym
