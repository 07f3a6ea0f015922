/*
 * Plays the barbell puzzle through its rules alone, with no scene behind it: plates go from two
 * full stands, bar_3 and bar_4, to the two ends, bar_1 and bar_2. Most checks go through
 * ClickItem, where one click picks a bar's top plate and the next names its destination, so the
 * selection left by one move decides what the following click means. Reset fixes the mode before
 * play, and Skip gives a loaded barbell to start from. The last test leaves clicks aside and
 * replays a searched solution through TryMove.
 */
#include "scenes/strongmans_gym/heavy_plates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "playthrough/barbell_plan.h"

namespace scenes::strongmans_gym {
namespace {

// Sizes run from the innermost plate to the top one, so the last number is the plate a click would
// pick. The index is dereferenced unchecked: bar must name a peg of the board.
std::vector<int> SizesOn(const HeavyPlates& plates, std::string_view bar) {
  return plates.board().Sizes(*plates.board().PegIndex(bar));
}

// A bar clicked and then another: the second click's outcome.
HeavyPlates::Click Move(HeavyPlates& plates, std::string_view from, std::string_view to) {
  // Nothing may be picked beforehand. Were from already the picked bar, this click would put its
  // plate back, and the click on to would pick instead of move.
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
    // The order flag is what expert mode adds: it follows the mode on the first peg and stays off
    // on the third in both.
    EXPECT_EQ(plates.board().pegs()[0].order, expert);
    EXPECT_FALSE(plates.board().pegs()[2].order);
    EXPECT_FALSE(plates.CheckDone());
  }
}

// The loads of bar_1 and bar_2 are compared as they would be after the move: 1 and 0 passes, 2 and
// 0 is refused with its own prompt and handled left false, unlike the refusals in the next test.
TEST(HeavyPlatesTest, TheEndsMayNeverDifferByMoreThanOnePlate) {
  HeavyPlates plates;
  plates.Reset(false);
  EXPECT_TRUE(Move(plates, "bar_3", "bar_1").moved);
  EXPECT_TRUE(plates.selected().empty());

  // A copy, not a reference, so the comparison after the refused move is with the old arrangement.
  const PegBoard before = plates.board();
  const HeavyPlates::Click over = Move(plates, "bar_3", "bar_1");
  EXPECT_FALSE(over.handled);
  EXPECT_EQ(over.prompt, "plate_over");
  EXPECT_EQ(plates.board(), before) << "the plate goes back";
  EXPECT_EQ(plates.selected(), "bar_3") << "and stays picked";
  // Puts the still picked plate back. Without it the next click, on bar_4, would be taken as the
  // destination for bar_3's plate.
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
  // Each case breaks one rule while the ends stay balanced. In the first, bar_4 shows size 2 after
  // giving up its 1, and bar_1 shows size 1; the ends would hold 2 and 1, so weight order alone
  // refuses. In the second, bar_4 has its own five plates and one from bar_3, which fills it.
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
  // The move would also make the ends 6 and 4, yet the prompt is the one for a plate that doesn't
  // fit: that rule is tested before the balance.
  EXPECT_EQ(Move(full, "bar_3", "bar_1").prompt, "cant_move_plate");
}

TEST(HeavyPlatesTest, ExpertEndsTakeAPlateOfEqualSize) {
  HeavyPlates plates;
  plates.Reset(true);
  ASSERT_TRUE(Move(plates, "bar_3", "bar_1").moved);  // plate_s_1
  // Loads the other end so that the next plate on bar_1 makes 2 and 1, which the balance rule
  // allows.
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
  // Five plates take places 0 to 4. The top one sits at 4 and is drawn at 5 while picked; the one
  // below keeps its place, 3.
  EXPECT_EQ(spots[top].k, 5) << "one step out beyond its own place";
  EXPECT_EQ(spots[*plates.board().DiskIndex("plate_m_1")].k, 3);

  // With a plate in hand CanPick asks about destinations, so the empty bar_1 counts. With nothing
  // in hand it asks for a plate to lift, which is why the empty bar_2 fails below.
  EXPECT_TRUE(plates.CanPick("bar_1"));
  EXPECT_TRUE(plates.CanPick("bar_3")) << "the picked bar itself, which puts it back";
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
  // Lays the size 2 plate over the size 1 on bar_4. The two then come back from different stands,
  // 1 first and 2 after it, which gives the reversed tail.
  ASSERT_TRUE(Move(plates, "bar_1", "bar_4").moved);
  ASSERT_TRUE(Move(plates, "bar_3", "bar_1").moved);
  ASSERT_TRUE(Move(plates, "bar_4", "bar_1").moved);
  EXPECT_EQ(SizesOn(plates, "bar_1"), (std::vector<int>{5, 4, 3, 1, 2}));
  EXPECT_FALSE(plates.CheckDone());
}

TEST(HeavyPlatesTest, PlatesStepOutwardFromTheBarsInnerEdge) {
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_1"), 100, 200, 0), 102);
  // Place 2 lies 26 beyond place 0, so a step is 13. For bar_3 below, place 5 is 100 + 12 + 5 * 13
  // = 177, the spot of a full stand's picked plate.
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_1"), 100, 200, 2), 128);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_2"), 100, 200, 0), 184);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_4"), 100, 200, 1), 162);
  EXPECT_EQ(HeavyPlates::PlateLeft(HeavyPlates::LayoutOf("bar_3"), 100, 200, 5), 177);
}

// The shortest loading, by the search over the rules, replayed on the rules: every move allowed, and the
// barbell loaded at the end.
TEST(HeavyPlatesTest, TheShortestSolutionTakes27MovesAnd28InExpertMode) {
  for (const auto& [expert, length] : {std::pair{false, 27u}, std::pair{true, 28u}}) {
    HeavyPlates plates;
    plates.Reset(expert);
    const std::optional<std::vector<playthrough::PlateMove>> plan = playthrough::LoadBarbell(plates);
    ASSERT_TRUE(plan.has_value()) << "expert " << expert;
    EXPECT_EQ(plan->size(), length) << "expert " << expert;
    for (const playthrough::PlateMove& move : *plan) {
      // The goal must not be reached before the plan runs out, or its length would not be the
      // shortest.
      ASSERT_FALSE(plates.CheckDone());
      // Fatal on purpose: after one refused move the rest of the plan would run on a board it was
      // not made for.
      ASSERT_EQ(plates.TryMove(move.from, move.to), HeavyPlates::Move::kDone)
          << move.from << " to " << move.to;
    }
    EXPECT_TRUE(plates.CheckDone());
  }
}

}  // namespace
}  // namespace scenes::strongmans_gym
