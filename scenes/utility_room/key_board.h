#pragma once

// The rules of the key cabinet, apart from its pictures: twenty-five hooks in five rows of five, twenty-four
// keys and one empty hook. At home key k hangs on hook k and hook 19 is empty. A key can slide onto the
// empty hook beside it (expert rules) or be swapped straight onto it from anywhere (regular rules).

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace scenes::utility_room {

class KeyBoard {
 public:
  static constexpr int kSide = 5;
  static constexpr int kHooks = kSide * kSide;
  static constexpr int kHomeEmpty = 19;  // the hook that no key calls home
  static constexpr int kEmpty = -1;      // the entry of the empty hook

  // The home arrangement.
  KeyBoard();

  // The neighbours of hook p (1..25) in ascending order: above, left, right, below, within the grid and
  // the row.
  static std::vector<int> Moves(int p);

  // The key on hook p, or kEmpty.
  int At(int p) const { return blocks_[p - 1]; }
  int EmptyHook() const { return empty_; }
  bool Solved() const;

  // Back to the home arrangement.
  void Reset();
  // A random walk of the empty hook from hook 19, of 160 to 200 steps, each onto a neighbour drawn
  // uniformly (a step may undo the one before). `random(m)` draws uniformly from 1..m. A walk keeps the
  // arrangement solvable by sliding.
  void Randomize(const std::function<int(int m)>& random);

  // Expert rules: the key on hook p slides onto the empty hook if that is a neighbour; p becomes empty.
  // The result is the hook the key moved to, nothing when it could not move.
  std::optional<int> Slide(int p);
  // Regular rules: the key on hook p is swapped onto the empty hook, wherever that is; p becomes empty.
  // The result is the hook the key moved to, nothing for the empty hook itself.
  std::optional<int> Swap(int p);

  bool operator==(const KeyBoard&) const = default;

 private:
  void Exchange(int p, int q);

  std::array<int, kHooks> blocks_{};
  int empty_ = kHomeEmpty;
};

// What a click on hook p of the cabinet does. While the hooks are locked nothing moves, and before the
// fallen hanger is back the player is told to hang it first. Otherwise the key on p moves by the mode's
// rules; a refused key earns a prompt, a click on the empty hook itself none.
struct HookClick {
  int key = KeyBoard::kEmpty;  // the key that was on p
  std::optional<int> to;       // the hook it moved to
  std::string_view prompt;     // the prompt key, "" for none
};
HookClick ClickHook(KeyBoard& board, int p, bool expert, bool locked, bool hangerPlaced);

}  // namespace scenes::utility_room
