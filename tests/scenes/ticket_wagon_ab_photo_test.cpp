/*
 * Drives the photo puzzle's rules without the album's scene. PhotoPuzzle tracks the one piece in
 * hand and records placed ones in the JigSawGame it is given, so the tests look at both, and the
 * game is declared first to outlive the puzzle. Reset must come before any piece is taken or laid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "modes/game_jigsaw.h"
#include "scenes/ticket_wagon_ab/photo_puzzle.h"

namespace scenes::ticket_wagon_ab {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

TEST(PhotoPuzzleTest, OnlyTheLoosePiecesOfThePhotoAreTaken) {
  struct Case {
    const char* item;
    std::optional<int> piece;
  };
  // An empty piece means the name is refused: numbers outside 1 to 17, a missing number, or more
  // text after it, as in part_3_place, which names a piece's home and not the piece.
  for (const auto& [item, piece] :
       {Case{"part_1", 1}, Case{"part_17", 17}, Case{"part_3_place", {}}, Case{"part_0", {}},
        Case{"part_18", {}}, Case{"part_", {}}, Case{"photo", {}}, Case{"corners", {}}}) {
    EXPECT_EQ(PhotoPuzzle::LooseNumber(item), piece) << item;
  }
}

TEST(PhotoPuzzleTest, ACarriedPieceIsPlacedNearItsHomeAndElsewhereKeptOrSentBack) {
  modes::JigSawGame game;
  PhotoPuzzle puzzle(game);
  puzzle.Reset();
  ASSERT_TRUE(puzzle.Take(4));
  EXPECT_FALSE(puzzle.Take(5)) << "one piece at a time";

  // A click on the photo's place too far away leaves the piece in hand.
  EXPECT_EQ(puzzle.PutDown(false, false), PhotoPuzzle::Drop::kKept);
  EXPECT_THAT(puzzle.carried(), Optional(4));
  EXPECT_EQ(puzzle.PutDown(true, false), PhotoPuzzle::Drop::kPlaced);
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  // The game knows piece 4 by the name of its home, not as part_4.
  EXPECT_TRUE(game.IsPlaced("part_4_place"));
  EXPECT_FALSE(puzzle.Take(4)) << "a placed piece stays put";

  // A click on the album, or a finger lifted far away, puts it back among the loose pieces.
  ASSERT_TRUE(puzzle.Take(5));
  EXPECT_EQ(puzzle.PutDown(false, true), PhotoPuzzle::Drop::kReturned);
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  EXPECT_FALSE(puzzle.IsPlaced(5));
  EXPECT_TRUE(puzzle.Take(5));
  EXPECT_FALSE(puzzle.Done());
}

TEST(PhotoPuzzleTest, TheSkipLaysEveryOpenPieceAndLetsGoOfTheCarriedOne) {
  modes::JigSawGame game;
  PhotoPuzzle puzzle(game);
  puzzle.Reset();
  for (int n = 1; n <= 14; ++n) puzzle.Lay(n);
  ASSERT_TRUE(puzzle.Take(16));

  // The carried 16 was never laid, so it counts as open and is returned with 15 and 17, in rising
  // order.
  EXPECT_THAT(puzzle.Skip(), ElementsAre(15, 16, 17));
  EXPECT_EQ(puzzle.carried(), std::nullopt) << "no piece stays stuck to the pointer";
  EXPECT_TRUE(puzzle.Done());
  EXPECT_FALSE(puzzle.Take(1));
  EXPECT_THAT(puzzle.Skip(), ::testing::IsEmpty()) << "nothing left to lay";
}

TEST(PhotoPuzzleTest, OpeningTheAlbumAgainStartsAFreshPuzzle) {
  modes::JigSawGame game;
  PhotoPuzzle puzzle(game);
  puzzle.Reset();
  puzzle.Lay(9);
  ASSERT_TRUE(puzzle.Take(2));
  // Has to clear both sides: the piece in hand and the placed ones held in the game.
  puzzle.Reset();
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  EXPECT_FALSE(puzzle.IsPlaced(9));
  EXPECT_EQ(game.board().Has("part_17_place"), true);
  EXPECT_FALSE(game.board().Has("part_18_place"));
}

}  // namespace
}  // namespace scenes::ticket_wagon_ab
