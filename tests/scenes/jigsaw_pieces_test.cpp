/*
 * Tests the loose-piece jigsaw at two levels. The board tests drive PieceBoard directly: Reset,
 * then Take to put a numbered piece in hand, then PutDown, Lay or Skip, with the outcome also read
 * from the JigSawGame that board and test share. The carrier tests run PieceCarrier inside the
 * workshop fixture, where clicks arrive as item names and the carried piece shows up in
 * ui::gUsable and the cursor. At both levels Reset comes before the first piece is taken, and a
 * second piece is refused while one is in hand.
 */
#include "scenes/common/jigsaw_pieces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "interface/interface_cursor.h"
#include "interface/interface_usable.h"
#include "modes/game_jigsaw.h"
#include "support/workshop_fixture.h"
#include "tessel/display/item_ops.h"

namespace scenes::common {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

TEST(PieceBoardTest, OnlyTheLoosePiecesOfThePuzzleAreTaken) {
  struct Case {
    const char* item;
    std::optional<int> piece;
  };
  // An empty optional means the item is no loose piece. Both edges of 1 to 17 are tried from
  // either side: part_1 and part_17 count, part_0 and part_18 do not.
  for (const auto& [item, piece] :
       {Case{"part_1", 1}, Case{"part_17", 17}, Case{"part_3_place", {}}, Case{"part_0", {}},
        Case{"part_18", {}}, Case{"part_", {}}, Case{"photo", {}}, Case{"corners", {}}}) {
    EXPECT_EQ(PieceBoard(17).LooseNumber(item), piece) << item;
  }
}

TEST(PieceBoardTest, ACarriedPieceIsPlacedNearItsHomeAndElsewhereKeptOrSentBack) {
  modes::JigSawGame game;
  PieceBoard puzzle(17, game);
  puzzle.Reset();
  // PutDown's first flag says the piece is near its home, the second that a refused piece goes
  // back. So piece 4 is kept on (false, false) and placed on (true, false), and piece 5 is
  // returned on (false, true).
  ASSERT_TRUE(puzzle.Take(4));
  EXPECT_FALSE(puzzle.Take(5)) << "one piece at a time";

  // A click on the photo's place too far away leaves the piece in hand.
  EXPECT_EQ(puzzle.PutDown(false, false), PieceBoard::Drop::kKept);
  EXPECT_THAT(puzzle.carried(), Optional(4));
  EXPECT_EQ(puzzle.PutDown(true, false), PieceBoard::Drop::kPlaced);
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  EXPECT_TRUE(game.IsPlaced("part_4_place"));
  EXPECT_FALSE(puzzle.Take(4)) << "a placed piece stays put";

  // A click on the album, or a finger lifted far away, puts it back among the loose pieces.
  ASSERT_TRUE(puzzle.Take(5));
  EXPECT_EQ(puzzle.PutDown(false, true), PieceBoard::Drop::kReturned);
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  EXPECT_FALSE(puzzle.IsPlaced(5));
  EXPECT_TRUE(puzzle.Take(5));
  EXPECT_FALSE(puzzle.Done());
}

TEST(PieceBoardTest, TheSkipLaysEveryOpenPieceAndLetsGoOfTheCarriedOne) {
  modes::JigSawGame game;
  PieceBoard puzzle(17, game);
  puzzle.Reset();
  // Laying 1 to 14 leaves 15, 16 and 17 open. Piece 16 is then taken, and Skip still lists it,
  // because a carried piece counts as open until it is laid.
  for (int n = 1; n <= 14; ++n) puzzle.Lay(n);
  ASSERT_TRUE(puzzle.Take(16));

  EXPECT_THAT(puzzle.Skip(), ElementsAre(15, 16, 17));
  EXPECT_EQ(puzzle.carried(), std::nullopt) << "no piece stays stuck to the pointer";
  EXPECT_TRUE(puzzle.Done());
  EXPECT_FALSE(puzzle.Take(1));
  EXPECT_THAT(puzzle.Skip(), ::testing::IsEmpty()) << "nothing left to lay";
}

TEST(PieceBoardTest, OpeningTheAlbumAgainStartsAFreshPuzzle) {
  modes::JigSawGame game;
  PieceBoard puzzle(17, game);
  puzzle.Reset();
  puzzle.Lay(9);
  ASSERT_TRUE(puzzle.Take(2));
  puzzle.Reset();
  EXPECT_EQ(puzzle.carried(), std::nullopt);
  EXPECT_FALSE(puzzle.IsPlaced(9));
  // Reset puts the homes back on the shared game's board, numbered up to the 17 given to the
  // constructor and no further.
  EXPECT_EQ(game.board().Has("part_17_place"), true);
  EXPECT_FALSE(game.board().Has("part_18_place"));
}

// Two loose pieces of a photo on the workshop's bench, each with its home beside it.
class PieceCarrierTest : public modes::testing::WorkshopTest {
 protected:
  PieceCarrierTest() {
    // The member carrier_ is initialized before the constructor body runs, so the init callback
    // can use it even if Enter calls it at once.
    Enter({.init = [this] { carrier_.Reset(); },
           .click =
               [this](std::string_view item) {
                 // With an empty hand a click tries to pick up the item. With a piece in hand
                 // every click is a put-down, whatever item it hits.
                 if (!carrier_.carried()) return carrier_.Pick(item);
                 carrier_.PutDown(/*returnWhenRefused=*/item == "background");
                 return true;
               }});
  }

  void CarryTo(float x, float y) {
    Hover(x, y);
    PlayFrames(1);
  }

  PieceCarrier carrier_{2, {.carriedAbove = "drawer", .placedAbove = "background"}};
};

TEST_F(PieceCarrierTest, APieceRidesThePointerUntilItIsPutDownAtHomeOrSentBack) {
  TapItem("part_1");
  // The item in hand goes by the name of the home, part_1_place, while the loose picture part_1 is
  // hidden.
  EXPECT_EQ(ui::gUsable.Get(), "part_1_place");
  EXPECT_FALSE(tessel::GetVisible("part_1"));
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.GRAB);

  CarryTo(500, 300);
  TapItem("trousers");  // far from home: kept in hand
  EXPECT_EQ(ui::gUsable.Get(), "part_1_place");
  TapItem("background");  // refused and sent back
  EXPECT_EQ(ui::gUsable.Get(), "");
  EXPECT_TRUE(tessel::GetVisible("part_1"));
  EXPECT_FALSE(tessel::GetVisible("part_1_place"));
  EXPECT_FALSE(carrier_.board().IsPlaced(1));
}

TEST_F(PieceCarrierTest, TheSkipEmptiesTheHandAndLaysEveryPieceAtHome) {
  TapItem("part_2");
  CarryTo(520, 320);
  ASSERT_EQ(ui::gUsable.Get(), "part_2_place");

  carrier_.Skip();
  EXPECT_EQ(ui::gUsable.Get(), "") << "nothing stays stuck to the pointer";
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  // The pointer moves once more after the skip: a piece still tied to it would leave its home at
  // (365, 45), and the position check below would fail.
  CarryTo(100, 500);
  for (const char* home : {"part_1_place", "part_2_place"}) EXPECT_TRUE(tessel::GetVisible(home)) << home;
  EXPECT_EQ(At("part_2_place"), (std::pair<float, float>{365, 45})) << "at its home, not under the pointer";
  EXPECT_FALSE(tessel::GetVisible("part_1"));
  EXPECT_TRUE(carrier_.board().Done());
}

}  // namespace
}  // namespace scenes::common
