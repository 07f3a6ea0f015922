#include "playthrough/key_slider.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace playthrough {
namespace {

constexpr int kSide = 5;
constexpr int kCells = kSide * kSide;
constexpr int kHomeEmpty = 18;  // hook 19, from 0

// The cells of a stage's keys and, last, of the empty hook.
using Cells = std::vector<int>;

std::uint64_t Encode(const Cells& cells) {
  std::uint64_t code = 0;
  for (const int cell : cells) code = code * kCells + static_cast<std::uint64_t>(cell);
  return code;
}

std::vector<int> Neighbours(int cell) {
  std::vector<int> next;
  const int column = cell % kSide;
  if (cell >= kSide) next.push_back(cell - kSide);
  if (column > 0) next.push_back(cell - 1);
  if (column < kSide - 1) next.push_back(cell + 1);
  if (cell < kCells - kSide) next.push_back(cell + kSide);
  return next;
}

// A breadth-first search over where the stage's keys and the empty hook are, the other free keys being
// alike, until the keys lie on `goal` (and the empty hook on `blankGoal`, unless that is -1). Returns the
// cells that the empty hook moves into, one per slide.
std::vector<int> Stage(const Cells& start, const Cells& goal, int blankGoal,
                       const std::array<bool, kCells>& fixed) {
  struct Visit {
    std::uint64_t from;
    int blank;  // the cell the empty hook moved into
  };
  std::unordered_map<std::uint64_t, Visit> seen;
  std::deque<Cells> queue{start};
  const std::uint64_t first = Encode(start);
  seen.emplace(first, Visit{first, -1});
  while (!queue.empty()) {
    const Cells cells = queue.front();
    queue.pop_front();
    const std::uint64_t code = Encode(cells);
    if (std::equal(goal.begin(), goal.end(), cells.begin()) && (blankGoal < 0 || cells.back() == blankGoal)) {
      std::vector<int> path;
      for (std::uint64_t at = code; at != first; at = seen.at(at).from) path.push_back(seen.at(at).blank);
      std::ranges::reverse(path);
      return path;
    }
    const int blank = cells.back();
    for (const int next : Neighbours(blank)) {
      if (fixed[next]) continue;
      Cells moved = cells;
      for (std::size_t i = 0; i + 1 < moved.size(); ++i)
        if (moved[i] == next) moved[i] = blank;
      moved.back() = next;
      if (seen.emplace(Encode(moved), Visit{code, next}).second) queue.push_back(std::move(moved));
    }
  }
  throw std::runtime_error("the keys cannot be slid home from this arrangement");
}

}  // namespace

std::vector<int> SlideKeysHome(const KeyHooks& hooks) {
  // The cell of each key and of the empty hook, from 0.
  std::array<int, kCells + 1> where{};
  int blank = -1;
  for (int cell = 0; cell < kCells; ++cell) {
    if (hooks[cell] < 0)
      blank = cell;
    else
      where[hooks[cell]] = cell;
  }
  const std::vector<std::vector<int>> stages = {{1, 2, 3}, {4, 5},       {6, 7, 8},
                                                {9, 10},   {11, 12, 13}, {14, 15},
                                                {16, 21},  {17, 22},     {18, 20, 23, 24, 25}};
  std::array<bool, kCells> fixed{};
  std::vector<int> clicks;
  for (const std::vector<int>& keys : stages) {
    Cells start, goal;
    for (const int key : keys) {
      start.push_back(where[key]);
      goal.push_back(key - 1);
    }
    start.push_back(blank);
    // The last stage ends with the empty hook at home; the others leave it wherever it got to.
    const bool last = &keys == &stages.back();
    const std::vector<int> path = Stage(start, goal, last ? kHomeEmpty : -1, fixed);
    // Replay the slides on the whole board.
    for (const int next : path) {
      for (int key = 1; key <= kCells; ++key)
        if (key != kHomeEmpty + 1 && where[key] == next) where[key] = blank;
      blank = next;
      clicks.push_back(next + 1);
    }
    for (const int key : keys) fixed[key - 1] = true;
  }
  return clicks;
}

}  // namespace playthrough
