/*
 * Checks the rules for dropping a carried tile: whether it is placed, kept in hand or sent back,
 * and which prompt goes with that. The second argument of Click and Release says whether the tile
 * is at its home. The verdict by itself does not move the order on; Placed does, and PickUp starts
 * the count of failed clicks again.
 */
#include "scenes/fountain_ab/floor_tiles.h"

#include <gtest/gtest.h>

namespace scenes::fountain_ab {
namespace {

using Outcome = FloorTiles::Outcome;
using Verdict = FloorTiles::Verdict;

TEST(FloorTilesTest, ExpertModeTakesTheTilesInItsOrderAndRegularModeInAny) {
  FloorTiles expert({3, 1, 2}, true);
  EXPECT_EQ(expert.Next(), 3);
  EXPECT_FALSE(expert.InTurn(1));
  EXPECT_EQ(expert.Click(1, true).outcome, Outcome::kKeep) << "at its home, but out of turn";
  EXPECT_EQ(expert.Click(3, true).outcome, Outcome::kPlace);
  expert.Placed();
  EXPECT_EQ(expert.Next(), 1);
  expert.Placed();
  // The two calls stand for tiles 1 and 2, which uses up the order 3, 1, 2.
  expert.Placed();
  EXPECT_EQ(expert.Next(), std::nullopt) << "after the last tile no socket is due";

  FloorTiles regular({3, 1, 2}, false);
  EXPECT_TRUE(regular.InTurn(1));
  EXPECT_EQ(regular.Click(2, true).outcome, Outcome::kPlace);
  EXPECT_EQ(regular.Click(2, false).outcome, Outcome::kKeep) << "too far from its home";
}

// Only every third failed drop of one carry says why; a new pick-up counts afresh.
TEST(FloorTilesTest, EveryThirdFailedClickOfACarryPrompts) {
  FloorTiles floor({1, 2}, true);
  floor.PickUp();
  const Verdict silent{Outcome::kKeep, {}};
  const Verdict wrongSpot{Outcome::kKeep, "plate_another"};
  EXPECT_EQ(floor.Click(1, false), silent);
  EXPECT_EQ(floor.Click(1, false), silent);
  EXPECT_EQ(floor.Click(1, false), wrongSpot);
  EXPECT_EQ(floor.Click(1, false), silent);
  EXPECT_EQ(floor.Click(1, false), silent);
  EXPECT_EQ(floor.Click(1, false), wrongSpot);

  floor.PickUp();
  // Tile 1 is due, so tile 2 fails even at its home. Both kinds of failure share one count, and
  // the third one picks the prompt: out of turn here, a wrong spot in the carry before.
  EXPECT_EQ(floor.Click(2, true), silent);
  EXPECT_EQ(floor.Click(2, false), silent);
  EXPECT_EQ(floor.Click(2, true), (Verdict{Outcome::kKeep, "plate_water"})) << "out of turn at its home";
  // The third try that lands in turn places the tile without a word.
  floor.PickUp();
  floor.Click(1, false);
  floor.Click(1, false);
  EXPECT_EQ(floor.Click(1, true), (Verdict{Outcome::kPlace, {}}));
}

TEST(FloorTilesTest, ALiftedFingerPlacesTheTileOrSendsItBack) {
  FloorTiles floor({2, 1}, true);
  floor.PickUp();
  // Tile 2 is due. Unlike a click, a release needs no third failure before it prompts, and a
  // failed one returns the tile instead of keeping it in hand.
  EXPECT_EQ(floor.Release(1, true), (Verdict{Outcome::kReturn, "plate_water"}))
      << "out of turn, told at once";
  floor.PickUp();
  EXPECT_EQ(floor.Release(1, false), (Verdict{Outcome::kReturn, {}})) << "a miss goes back in silence";
  floor.PickUp();
  EXPECT_EQ(floor.Release(2, true), (Verdict{Outcome::kPlace, {}}));
}

}  // namespace
}  // namespace scenes::fountain_ab
