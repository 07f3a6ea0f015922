/*
 * Checks the jigsaw board as plain bookkeeping without a scene, and then as played, with clicks
 * taking pieces up and putting them down. In the played tests the scene's click callback passes
 * each click to the carry, which moves the piece with the pointer, while the board records what is
 * placed. That board is global, so the scene's init step resets it before adding the two shards.
 */
#include "modes/game_jigsaw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "interface/interface_cursor.h"
#include "modes/game_jigsaw_carry.h"
#include "support/workshop_fixture.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using Place = std::pair<float, float>;

TEST(JigSawBoardTest, APieceSnapsOnlyStrictlyInsideTheSnapDistance) {
  struct Case {
    engine::Point at;
    bool near;
  };
  // The distance is a straight line, not taken per axis: (8, 8) is about 11.3 away and snaps,
  // while (9, 9) is about 12.7 away and does not. Exactly 12 is already too far.
  for (const auto& [at, near] : {Case{{11.9f, 0}, true}, Case{{12, 0}, false}, Case{{8, 8}, true},
                                 Case{{9, 9}, false}, Case{{0, -11.99f}, true}}) {
    EXPECT_EQ(JigSawBoard::IsNear({100 + at.x, 200 + at.y}, {100, 200}), near) << at.x << ", " << at.y;
  }
}

TEST(JigSawBoardTest, ThePuzzleIsDoneOnceEveryPieceIsPlaced) {
  JigSawBoard board;
  // A board without pieces counts as done, so the answer means something only after Add.
  EXPECT_TRUE(board.CheckDone()) << "no pieces";
  board.Add({"plate_1", "plate_2"});
  board.Place("plate_1");
  EXPECT_TRUE(board.IsPlaced("plate_1"));
  EXPECT_FALSE(board.IsPlaced("plate_3"));
  EXPECT_FALSE(board.CheckDone());
  board.Place("plate_2");
  EXPECT_TRUE(board.CheckDone());
}

// Two mirror shards, scattered when the scene starts; a click takes one or puts it down.
class JigSawTest : public testing::WorkshopTest {
 protected:
  JigSawTest() {
    Enter({.init =
               [] {
                 gJigSawGame.Init();
                 gJigSawGame.Add({"shard_1", "shard_2"});
                 tessel::SetPosition("shard_1", 100, 250);
                 tessel::SetPosition("shard_2", 160, 250);
               },
           .click = [this](std::string_view item) { return carry_->OnClick(item); }});
    carry_->onPlaced = [this](std::string_view piece) { placed_.emplace_back(piece); };
  }

  // The pointer goes there and clicks.
  void ClickAt(float x, float y) {
    Hover(x, y);
    // One frame runs between the move and the tap, so per-frame work sees the pointer at its new
    // spot before the click arrives.
    PlayFrames(1);
    Tap(x, y);
  }

  std::unique_ptr<JigSawCarry> carry_ = std::make_unique<JigSawCarry>();
  std::vector<std::string> placed_;
  static constexpr Place kHome{315, 515};  // where shard_1 was built: its centre
};

TEST_F(JigSawTest, ACarriedPieceFollowsThePointerAndIsRefusedAwayFromItsPlace) {
  ClickAt(100, 250);
  EXPECT_EQ(carry_->carried(), "shard_1");
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.GRAB);
  Hover(400, 300);
  PlayFrames(1);
  EXPECT_EQ(At("shard_1"), (Place{400, 300}));

  ClickAt(kHome.first + 12, kHome.second);  // just too far
  EXPECT_EQ(carry_->carried(), "");
  EXPECT_FALSE(gJigSawGame.IsPlaced("shard_1"));
  EXPECT_EQ(ui::gCursor.Get(), ui::gCursor.type.DEFAULT);
  PlaySeconds(0.5);
  EXPECT_EQ(At("shard_1"), (Place{100, 250})) << "back where it was taken";
  Hover(500, 300);
  PlayFrames(1);
  EXPECT_EQ(At("shard_1"), (Place{100, 250})) << "no longer following";
}

TEST_F(JigSawTest, APieceCarriedHomeSnapsIntoPlaceAndStaysThere) {
  ClickAt(100, 250);
  // The offset of 8 on both axes is about 11.3 from home, just inside the limit of 12.
  ClickAt(kHome.first + 8, kHome.second - 8);
  EXPECT_TRUE(gJigSawGame.IsPlaced("shard_1"));
  EXPECT_EQ(At("shard_1"), kHome);
  EXPECT_THAT(placed_, ElementsAre("shard_1"));
  EXPECT_FALSE(gJigSawGame.CheckDone());

  // The carry leaves this click unused, which is why it travels on to the background.
  ClickAt(kHome.first, kHome.second);
  EXPECT_EQ(carry_->carried(), "") << "a placed piece cannot be taken again";
  EXPECT_EQ(clicks.back(), "background");

  ClickAt(160, 250);
  ClickAt(365, 515);
  EXPECT_TRUE(gJigSawGame.CheckDone());
}

}  // namespace
}  // namespace modes
