#include "scenes/high_wire/rope_ring.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "playthrough/rope_solver.h"
#include "tessel/base/extends_table.h"
#include "tessel/base/random_source.h"

namespace scenes::high_wire {
namespace {

using Rope = RopeRing::Rope;
using Outcome = RopeRing::Outcome;

constexpr int kKnots = 14;

// The ring of the rigging: knots 1 to 7 on the upper half are up knots, 8 to 14 down knots.
std::vector<KnotKind> Kinds() {
  std::vector<KnotKind> kinds;
  for (int k = 1; k <= kKnots; ++k) kinds.push_back(k <= kKnots / 2 ? KnotKind::kUp : KnotKind::kDown);
  return kinds;
}
const std::vector<int> kUp = {1, 2, 3, 4, 5, 6, 7};
const std::vector<int> kDown = {8, 9, 10, 11, 12, 13, 14};

std::map<int, int> EndsPerKnot(const RopeRing& ring) {
  std::map<int, int> ends;
  for (const Rope& rope : ring.ropes()) {
    ++ends[rope.first];
    ++ends[rope.second];
  }
  return ends;
}

// Both modes' deals tie every rope from an up knot to a down knot, leave the last down knot bare and put
// one or two ends on every other knot, so no deal starts untangled.
TEST(RopeRingTest, ADealTiesEveryRopeAcrossAndLeavesTheLastDownKnotBare) {
  for (const int ropes : {10, 12}) {
    SCOPED_TRACE(ropes);
    RopeRing ring(Kinds());
    ring.Deal(kUp, kDown, ropes);
    ASSERT_EQ(static_cast<int>(ring.ropes().size()), ropes);
    EXPECT_EQ(ring.EmptyKnot(), 14);
    for (const Rope& rope : ring.ropes()) {
      EXPECT_EQ(ring.Kind(rope.first), KnotKind::kUp);
      EXPECT_EQ(ring.Kind(rope.second), KnotKind::kDown);
    }
    const std::map<int, int> ends = EndsPerKnot(ring);
    for (int k = 1; k < kKnots; ++k) {
      EXPECT_GE(ends.count(k) ? ends.at(k) : 0, 1) << "knot " << k;
      EXPECT_LE(ends.count(k) ? ends.at(k) : 0, 2) << "knot " << k;
    }
    EXPECT_EQ(ends.count(14), 0u);
    EXPECT_FALSE(ring.Solved());
  }
  // The order of the lists decides: rope 8 of ten goes back to the up knot before the last, and its
  // second end round to the first down knot.
  RopeRing ring(Kinds());
  ring.Deal(kUp, kDown, 10);
  EXPECT_EQ(ring.ropes()[7], (Rope{.first = 6, .second = 9}));
  EXPECT_EQ(ring.ropes()[9], (Rope{.first = 4, .second = 11}));
}

TEST(RopeRingTest, ADealOfMoreRopesThanTheKnotsTakeIsRefused) {
  RopeRing ring(Kinds());
  EXPECT_THROW(ring.Deal(kUp, kDown, 13), std::invalid_argument);
  EXPECT_THROW(ring.Deal(kUp, {8}, 1), std::invalid_argument);
}

TEST(RopeRingTest, TooCloseMeansTheSameKnotOrNeighboursRoundTheRing) {
  struct Case {
    int a, b;
    bool close;
  };
  const Case cases[] = {{5, 5, true},  {5, 6, true},   {6, 5, true},   {5, 7, false},  {1, 14, true},
                        {14, 1, true}, {1, 13, false}, {2, 14, false}, {13, 14, true}, {7, 8, true}};
  for (const Case& c : cases)
    EXPECT_EQ(RopeRing::TooClose(c.a, c.b, kKnots), c.close) << c.a << " and " << c.b;
}

TEST(RopeRingTest, AClickCarriesEveryEndOnTheKnotIntoTheEmptyOne) {
  // Knot 3 holds the first ends of ropes 1 and 2; knot 9 is bare.
  RopeRing ring(Kinds(), {{3, 12}, {3, 11}, {5, 13}}, 9);
  const RopeRing::Move move = ring.Click(3);
  EXPECT_EQ(move.outcome, Outcome::kMoved);
  EXPECT_EQ(move.ropes, (std::vector<int>{0, 1}));
  EXPECT_EQ(move.from, 3);
  EXPECT_EQ(move.to, 9);
  EXPECT_EQ(ring.ropes(), (std::vector<Rope>{{9, 12}, {9, 11}, {5, 13}}));
  EXPECT_EQ(ring.EmptyKnot(), 3);
  EXPECT_FALSE(ring.Solved()) << "rope 3 still joins up to down";
  EXPECT_EQ(ring.Click(5).outcome, Outcome::kMoved);
  EXPECT_EQ(ring.ropes()[2], (Rope{3, 13}));
  EXPECT_EQ(ring.Click(13).outcome, Outcome::kMoved);
  EXPECT_TRUE(ring.Solved());
}

// A move that would bring a rope's ends together, side by side or across the joint of knots 14 and 1
// changes nothing; so does a click on the bare knot or beyond the ring.
TEST(RopeRingTest, RefusedClicksChangeNothing) {
  struct Case {
    const char* what;
    std::vector<Rope> ropes;
    int empty, click;
    Outcome outcome;
  };
  const Case cases[] = {
      {"next to its other end", {{3, 12}, {6, 10}}, 11, 3, Outcome::kTooClose},
      {"onto its other end's neighbour, second of two ropes", {{3, 5}, {3, 12}}, 11, 3, Outcome::kTooClose},
      {"knot 1 to knot 14's side", {{2, 14}, {6, 10}}, 1, 2, Outcome::kTooClose},
      {"knot 14 to knot 1's side", {{1, 9}, {6, 10}}, 14, 9, Outcome::kTooClose},
      {"the bare knot", {{3, 12}}, 9, 9, Outcome::kIgnored},
      {"no knot", {{3, 12}}, 9, 15, Outcome::kIgnored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RopeRing ring(Kinds(), c.ropes, c.empty);
    const RopeRing before = ring;
    const RopeRing::Move move = ring.Click(c.click);
    EXPECT_EQ(move.outcome, c.outcome);
    EXPECT_TRUE(move.ropes.empty());
    EXPECT_EQ(ring, before);
  }
}

// The real deals: both modes, each shuffled as the game shuffles, solved by the shortest search.
TEST(RopeRingTest, EveryOneOf20000DealsUntanglesInSixToEightClicks) {
  constexpr int kDeals = 20000;
  const tessel::RandomSource saved = tessel::GetRandomSource();
  std::mt19937 engine(20261229);
  tessel::SetRandomSource(
      {.integer = [&](int m) { return std::uniform_int_distribution<int>(1, m)(engine); }});
  for (const int ropes : {10, 12}) {
    std::map<std::size_t, int> shortest;
    int unsolved = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
      RopeRing ring(Kinds());
      ring.Deal(tessel::table::shuffle(kUp), tessel::table::shuffle(kDown), ropes);
      const auto solution = playthrough::UntangleRopes(ring, 12);
      if (!solution) {
        ++unsolved;
        continue;
      }
      ++shortest[solution->size()];
      // The clicks found really untangle the ring.
      if (deal % 500 == 0) {
        for (const int knot : *solution) ASSERT_EQ(ring.Click(knot).outcome, Outcome::kMoved);
        ASSERT_TRUE(ring.Solved());
      }
    }
    std::cout << ropes << " ropes, " << kDeals << " deals: " << unsolved << " unsolved;";
    for (const auto& [clicks, count] : shortest) std::cout << " " << clicks << " clicks: " << count << ";";
    std::cout << "\n";
    EXPECT_EQ(unsolved, 0);
    EXPECT_GE(shortest.begin()->first, 6u);
    EXPECT_LE(shortest.rbegin()->first, 8u);
  }
  tessel::SetRandomSource(saved);
}

}  // namespace
}  // namespace scenes::high_wire
