#include "scenes/utility_room/key_board.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace scenes::utility_room {
namespace {

TEST(KeyBoardTest, NeighboursStayInTheGridAndTheirRow) {
  struct Case {
    int hook;
    std::vector<int> moves;
  };
  const Case cases[] = {{1, {2, 6}},       {5, {4, 10}},   {7, {2, 6, 8, 12}}, {10, {5, 9, 15}},
                        {11, {6, 12, 16}}, {21, {16, 22}}, {23, {18, 22, 24}}, {25, {20, 24}}};
  for (const Case& c : cases) EXPECT_EQ(KeyBoard::Moves(c.hook), c.moves) << "hook " << c.hook;
}

TEST(KeyBoardTest, AtHomeEveryKeyHangsOnItsOwnHookAndHook19IsEmpty) {
  const KeyBoard board;
  EXPECT_TRUE(board.Solved());
  EXPECT_EQ(board.EmptyHook(), 19);
  for (int p = 1; p <= KeyBoard::kHooks; ++p) EXPECT_EQ(board.At(p), p == 19 ? KeyBoard::kEmpty : p);
}

// Expert rules: only a key beside the empty hook moves; the end of a row does not touch the next row's start.
TEST(KeyBoardTest, ASlideTakesOnlyAKeyBesideTheEmptyHook) {
  KeyBoard board;
  EXPECT_EQ(board.Slide(18), 19);
  EXPECT_EQ(board.EmptyHook(), 18);
  EXPECT_EQ(board.At(19), 18);
  EXPECT_FALSE(board.Solved());

  const KeyBoard before = board;
  for (int far : {1, 12, 14, 25, 18}) EXPECT_EQ(board.Slide(far), std::nullopt) << "hook " << far;
  EXPECT_EQ(board, before) << "a refused slide changes nothing";

  EXPECT_EQ(board.Slide(19), 18) << "sliding back";
  EXPECT_TRUE(board.Solved());

  // Walk the empty hook to 16, the first of its row: hook 15, the end of the row above, is no neighbour.
  for (int p : {18, 17, 16}) ASSERT_TRUE(board.Slide(p)) << p;
  EXPECT_EQ(board.Slide(15), std::nullopt);
  EXPECT_EQ(board.Slide(11), 16);
}

TEST(KeyBoardTest, ASwapTakesAnyKeyStraightToTheEmptyHook) {
  KeyBoard board;
  EXPECT_EQ(board.Swap(1), 19);
  EXPECT_EQ(board.At(19), 1);
  EXPECT_EQ(board.At(1), KeyBoard::kEmpty);
  EXPECT_EQ(board.EmptyHook(), 1);
  EXPECT_EQ(board.Swap(1), std::nullopt) << "the empty hook itself";
  EXPECT_EQ(board.Swap(25), 1);
  EXPECT_EQ(board.At(1), 25);
  EXPECT_EQ(board.Swap(1), 25);
  EXPECT_EQ(board.Swap(19), 1);
  EXPECT_TRUE(board.Solved());
}

// The walk's length is the first draw: 159 + a number from 1 to 41. Then each step draws one of the empty
// hook's neighbours; always the first of them takes the empty hook up, then left, then to and fro at hook 1.
TEST(KeyBoardTest, TheShuffleWalksTheEmptyHookFrom19For160To200Steps) {
  for (const int first : {1, 41}) {
    int draws = 0;
    KeyBoard board;
    board.Randomize([&](int m) {
      const bool length = draws++ == 0;
      if (length) {
        EXPECT_EQ(m, 41);
      }
      return length ? first : 1;
    });
    EXPECT_EQ(draws - 1, 159 + first);
    EXPECT_EQ(board.EmptyHook(), 1) << "after an even number of steps to and fro";

    std::set<int> keys;
    for (int p = 1; p <= KeyBoard::kHooks; ++p)
      if (board.At(p) != KeyBoard::kEmpty) keys.insert(board.At(p));
    EXPECT_EQ(keys.size(), 24u);
    EXPECT_FALSE(keys.contains(19));
    // 19 -> 14 -> 9 -> 4 -> 3 -> 2 -> 1: each of those keys moved one hook along the way.
    EXPECT_EQ(board.At(19), 14);
    EXPECT_EQ(board.At(14), 9);
    EXPECT_EQ(board.At(3), 2);
    EXPECT_EQ(board.At(2), 1);
  }
}

TEST(KeyBoardTest, ResetBringsEveryKeyHome) {
  KeyBoard board;
  board.Randomize([](int m) { return m; });
  EXPECT_FALSE(board.Solved());
  board.Reset();
  EXPECT_TRUE(board.Solved());
}

// From the home arrangement, where hook 19 is empty and hook 18 beside it.
TEST(KeyBoardTest, AClickOnAHookMovesPromptsOrDoesNothingByTheRules) {
  struct Case {
    const char* what;
    int hook;
    bool expert, locked, hangerPlaced;
    std::optional<int> to;
    std::string_view prompt;
  };
  const Case cases[] = {
      {"before the hanger is back", 18, false, true, false, std::nullopt, "keycabinet_hanger"},
      {"after the solution", 18, true, true, true, std::nullopt, ""},
      {"a swap from afar", 1, false, false, true, 19, ""},
      {"a swap of the empty hook", 19, false, false, true, std::nullopt, ""},
      {"a slide from beside", 18, true, false, true, 19, ""},
      {"a slide from afar", 1, true, false, true, std::nullopt, "keycabinet"},
      {"a slide of the empty hook", 19, true, false, true, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    KeyBoard board;
    const HookClick click = ClickHook(board, c.hook, c.expert, c.locked, c.hangerPlaced);
    EXPECT_EQ(click.to, c.to) << c.what;
    EXPECT_EQ(click.prompt, c.prompt) << c.what;
    EXPECT_EQ(board.Solved(), !c.to) << c.what << ": the board moved only with the key";
    if (c.to) {
      EXPECT_EQ(click.key, c.hook) << c.what;
    }
  }
}

}  // namespace
}  // namespace scenes::utility_room
