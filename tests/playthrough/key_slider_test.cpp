#include "playthrough/key_slider.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "scenes/utility_room/key_board.h"

namespace playthrough {
namespace {

using scenes::utility_room::KeyBoard;

KeyHooks Hooks(const KeyBoard& board) {
  KeyHooks hooks{};
  for (int p = 1; p <= KeyBoard::kHooks; ++p) hooks[p - 1] = board.At(p);
  return hooks;
}

// Every click must be a slide the expert rules take, and the last one must leave the cabinet sorted.
TEST(KeySliderTest, SortsShuffledCabinetsBySlidesAlone) {
  std::mt19937 random(7);
  for (int round = 0; round < 30; ++round) {
    KeyBoard board;
    board.Randomize([&](int m) { return std::uniform_int_distribution<int>(1, m)(random); });
    for (const int hook : SlideKeysHome(Hooks(board))) ASSERT_TRUE(board.Slide(hook)) << "hook " << hook;
    EXPECT_TRUE(board.Solved()) << "round " << round;
  }
  EXPECT_TRUE(SlideKeysHome(Hooks(KeyBoard())).empty());
}

TEST(KeySliderTest, RefusesAnArrangementThatSlidingCannotSolve) {
  KeyHooks hooks = Hooks(KeyBoard());
  std::swap(hooks[23], hooks[24]);  // keys 24 and 25 swapped: odd, with the empty hook at home
  EXPECT_THROW(SlideKeysHome(hooks), std::runtime_error);
}

}  // namespace
}  // namespace playthrough
