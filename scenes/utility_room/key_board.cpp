/*
 * Holds the key arrangement as one entry per hook plus the index of the empty hook. The shuffle,
 * the sliding move and the swapping move all go through Exchange, which changes both together so
 * that they cannot disagree. ClickHook picks the move for the current rules and turns a refusal
 * into a prompt.
 */
#include "scenes/utility_room/key_board.h"

#include <algorithm>
#include <utility>

namespace scenes::utility_room {

namespace {
constexpr int kShortestWalk = 160;
constexpr int kLongestWalk = 200;
}  // namespace

KeyBoard::KeyBoard() {
  Reset();
}

std::vector<int> KeyBoard::Moves(int p) {
  std::vector<int> moves;
  const int column = (p - 1) % kSide;
  if (p > kSide) moves.push_back(p - kSide);
  if (column > 0) moves.push_back(p - 1);
  if (column < kSide - 1) moves.push_back(p + 1);
  if (p <= kHooks - kSide) moves.push_back(p + kSide);
  return moves;
}

bool KeyBoard::Solved() const {
  return *this == KeyBoard();
}

void KeyBoard::Reset() {
  for (int p = 1; p <= kHooks; ++p) blocks_[p - 1] = p == kHomeEmpty ? kEmpty : p;
  empty_ = kHomeEmpty;
}

void KeyBoard::Randomize(const std::function<int(int m)>& random) {
  // random(41) gives 1 to 41, so adding 159 makes 160 to 200 steps.
  const int steps = kShortestWalk - 1 + random(kLongestWalk - kShortestWalk + 1);
  for (int step = 0; step < steps; ++step) {
    const std::vector<int> moves = Moves(empty_);
    const int next = moves[random(static_cast<int>(moves.size())) - 1];
    Exchange(next, empty_);
  }
}

std::optional<int> KeyBoard::Slide(int p) {
  const std::vector<int> moves = Moves(p);
  if (std::ranges::find(moves, empty_) == moves.end()) return std::nullopt;
  const int target = empty_;
  Exchange(p, target);
  return target;
}

std::optional<int> KeyBoard::Swap(int p) {
  if (p == empty_) return std::nullopt;
  const int target = empty_;
  Exchange(p, target);
  return target;
}

// Moves the key on p onto the empty hook q; p becomes the empty one.
void KeyBoard::Exchange(int p, int q) {
  std::swap(blocks_[p - 1], blocks_[q - 1]);
  empty_ = p;
}

HookClick ClickHook(KeyBoard& board, int p, bool expert, bool locked, bool hangerPlaced) {
  if (locked) return {.prompt = hangerPlaced ? "" : "keycabinet_hanger"};
  // The key is read before the move, because afterwards p holds kEmpty. A successful move also
  // makes p the empty hook, so the prompt below is left for a key that stayed put.
  HookClick click{.key = board.At(p)};
  click.to = expert ? board.Slide(p) : board.Swap(p);
  if (!click.to && p != board.EmptyHook()) click.prompt = "keycabinet";
  return click;
}

}  // namespace scenes::utility_room
