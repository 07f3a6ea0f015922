/*
 * Runs a puzzle of moving weight plates between bars under stacking, capacity and balance rules.
 * PegBoard holds bars and plates as two lists that refer to each other by index, each bar's stack
 * running from bottom to top. HeavyPlates fills the board in Reset, turns clicks into a selection
 * and then a move, and adds the balance rule on top of the board's own checks. Spots and PlateLeft
 * turn the stacks into positions for drawing. Reset has to come first, since every lookup goes by
 * names it registers.
 */
#include "scenes/strongmans_gym/heavy_plates.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace scenes::strongmans_gym {

void PegBoard::Clear() {
  pegs_.clear();
  disks_.clear();
}

void PegBoard::AddDisk(std::string name, int size) {
  disks_.push_back({.name = std::move(name), .size = size});
}

void PegBoard::AddPeg(std::string name, int max, bool order) {
  pegs_.push_back({.name = std::move(name), .max = max, .order = order, .disks = {}, .solve = {}});
}

// Sizes run from bottom to top. A bar left without a solution is ignored by CheckDone.
void PegBoard::SetSolve(std::string_view peg, std::vector<int> sizes) {
  if (const std::optional<int> p = PegIndex(peg))
    pegs_[static_cast<std::size_t>(*p)].solve = std::move(sizes);
}

// Appends on top without checking capacity, size order or whether a plate already lies on another
// bar. Unknown names are skipped, so plates must be added before they are placed.
void PegBoard::Place(std::string_view peg, const std::vector<std::string>& disks) {
  const std::optional<int> p = PegIndex(peg);
  if (!p) return;
  for (const std::string& disk : disks)
    if (const std::optional<int> d = DiskIndex(disk)) pegs_[static_cast<std::size_t>(*p)].disks.push_back(*d);
}

void PegBoard::Empty(std::string_view peg) {
  if (const std::optional<int> p = PegIndex(peg)) pegs_[static_cast<std::size_t>(*p)].disks.clear();
}

std::optional<int> PegBoard::PegIndex(std::string_view name) const {
  const auto it = std::ranges::find(pegs_, name, &Peg::name);
  if (it == pegs_.end()) return std::nullopt;
  return static_cast<int>(it - pegs_.begin());
}

std::optional<int> PegBoard::DiskIndex(std::string_view name) const {
  const auto it = std::ranges::find(disks_, name, &Disk::name);
  if (it == disks_.end()) return std::nullopt;
  return static_cast<int>(it - disks_.begin());
}

// Both indexes must be valid. On an ordered bar a size 3 plate may go on a 3 or a 5, but not on a
// 2.
bool PegBoard::CheckMove(int a, int b) const {
  const Peg& from = pegs_[static_cast<std::size_t>(a)];
  const Peg& to = pegs_[static_cast<std::size_t>(b)];
  if (from.disks.empty() || static_cast<int>(to.disks.size()) >= to.max) return false;
  // Equal sizes may lie on one another.
  return !(to.order && !to.disks.empty() && Size(from.disks.back()) > Size(to.disks.back()));
}

// Checks nothing: the source must hold a plate, or back() is undefined. Calling it again with the
// arguments swapped restores both stacks exactly.
void PegBoard::Move(int a, int b) {
  std::vector<int>& from = pegs_[static_cast<std::size_t>(a)].disks;
  pegs_[static_cast<std::size_t>(b)].disks.push_back(from.back());
  from.pop_back();
}

bool PegBoard::CheckDone() const {
  for (std::size_t p = 0; p < pegs_.size(); ++p)
    if (!pegs_[p].solve.empty() && Sizes(static_cast<int>(p)) != pegs_[p].solve) return false;
  return true;
}

std::vector<int> PegBoard::Sizes(int peg) const {
  std::vector<int> sizes;
  for (const int disk : pegs_[static_cast<std::size_t>(peg)].disks) sizes.push_back(Size(disk));
  return sizes;
}

namespace {

struct BarKind {
  std::string_view name;
  int max;
  bool ordered_in_expert;
  HeavyPlates::BarLayout layout;
};

// Reset adds the bars in this order, so a row's position is also its peg index.
constexpr BarKind kBarKinds[] = {{"bar_1", 5, true, {+1, 2}},
                                 {"bar_2", 5, true, {-1, 3}},
                                 {"bar_3", 6, false, {+1, 12}},
                                 {"bar_4", 6, false, {-1, 12}}};

// Matches Stack, which lists xxl (5) first and s (1) last.
const std::vector<int> kSolution = {5, 4, 3, 2, 1};

const std::vector<std::string> kSizeNames = {"s", "m", "l", "xl", "xxl"};

std::vector<std::string> Stack(int set) {
  std::vector<std::string> plates;
  for (auto size = kSizeNames.rbegin(); size != kSizeNames.rend(); ++size)
    plates.push_back("plate_" + *size + "_" + std::to_string(set));
  return plates;
}

}  // namespace

const std::vector<std::string>& HeavyPlates::Plates1() {
  static const std::vector<std::string> plates = Stack(1);
  return plates;
}

const std::vector<std::string>& HeavyPlates::Plates2() {
  static const std::vector<std::string> plates = Stack(2);
  return plates;
}

HeavyPlates::BarLayout HeavyPlates::LayoutOf(std::string_view bar) {
  for (const BarKind& kind : kBarKinds)
    if (kind.name == bar) return kind.layout;
  return {};
}

// Sizes are numbered from 1, so plate_xl_2 gets size 4 and, as the ninth plate added, index 8.
// Outside expert mode no bar enforces size order.
void HeavyPlates::Reset(bool expert) {
  board_.Clear();
  for (int set = 1; set <= 2; ++set)
    for (std::size_t size = 0; size < kSizeNames.size(); ++size)
      board_.AddDisk("plate_" + kSizeNames[size] + "_" + std::to_string(set), static_cast<int>(size) + 1);
  for (const BarKind& kind : kBarKinds)
    board_.AddPeg(std::string(kind.name), kind.max, kind.ordered_in_expert && expert);
  for (std::string_view end : kEnds) board_.SetSolve(end, kSolution);
  board_.Place("bar_3", Plates1());
  board_.Place("bar_4", Plates2());
  selected_.clear();
  skip_ = false;
}

// With 2 and 1 plates on the ends the bars balance; with 3 and 1 they don't.
bool HeavyPlates::Balanced() const {
  const std::optional<int> a = board_.PegIndex(kEnds[0]), b = board_.PegIndex(kEnds[1]);
  if (!a || !b) return true;
  const auto count = [&](int p) {
    return static_cast<int>(board_.pegs()[static_cast<std::size_t>(p)].disks.size());
  };
  return std::abs(count(*a) - count(*b)) <= 1;
}

// Balance can only be judged with the plate in its new place, so the move is made first and taken
// back if the ends then differ by more than one. Taking a plate off the lighter end can fail this
// way too.
HeavyPlates::Move HeavyPlates::TryMove(std::string_view a, std::string_view b) {
  const std::optional<int> from = board_.PegIndex(a), to = board_.PegIndex(b);
  if (!from || !to || *from == *to || !board_.CheckMove(*from, *to)) return Move::kRefused;
  board_.Move(*from, *to);
  if (Balanced()) return Move::kDone;
  board_.Move(*to, *from);
  return Move::kUnbalanced;
}

// The first click selects a bar that has plates, the second names the target. A failed move keeps
// the selection, so another target can be tried at once; clicking the selected bar again drops it.
HeavyPlates::Click HeavyPlates::ClickItem(std::string_view item) {
  if (item.find("bar_") == std::string_view::npos) return {};
  const std::optional<int> bar = board_.PegIndex(item);
  if (!bar) return {};
  if (item == selected_) {
    selected_.clear();
    return {.handled = true};
  }
  if (selected_.empty()) {
    if (!board_.pegs()[static_cast<std::size_t>(*bar)].disks.empty()) selected_ = std::string(item);
    return {.handled = true};
  }
  switch (TryMove(selected_, item)) {
    case Move::kDone:
      selected_.clear();
      return {.handled = true, .moved = true};
    case Move::kUnbalanced:
      return {.handled = false, .prompt = "plate_over"};
    case Move::kRefused:
      break;
  }
  return {.handled = true, .prompt = "cant_move_plate"};
}

// Leaves balance out, so a bar accepted here may still give kUnbalanced in TryMove.
bool HeavyPlates::CanPick(std::string_view bar) const {
  const std::optional<int> p = board_.PegIndex(bar);
  if (!p) return false;
  if (selected_.empty()) return !board_.pegs()[static_cast<std::size_t>(*p)].disks.empty();
  const std::optional<int> from = board_.PegIndex(selected_);
  return from && board_.CheckMove(*from, *p);
}

void HeavyPlates::Arrange(std::string_view bar, const std::vector<std::string>& plates) {
  board_.Empty(bar);
  board_.Place(bar, plates);
}

// Every bar is emptied first because Arrange clears just the one it fills; otherwise a plate could
// end up on two bars.
void HeavyPlates::Skip() {
  for (std::string_view bar : kBars) board_.Empty(bar);
  Arrange(kEnds[0], Plates1());
  Arrange(kEnds[1], Plates2());
  selected_.clear();
  skip_ = true;
}

// Indexed by plate, not by bar. The top plate of the selected bar is put one step further out: of
// five plates it gets k 5 instead of 4.
std::vector<HeavyPlates::Spot> HeavyPlates::Spots() const {
  std::vector<Spot> spots(board_.disks().size());
  for (std::size_t p = 0; p < board_.pegs().size(); ++p) {
    const PegBoard::Peg& peg = board_.pegs()[p];
    const bool picked = !selected_.empty() && peg.name == selected_;
    for (std::size_t k = 0; k < peg.disks.size(); ++k) {
      const bool top = picked && k + 1 == peg.disks.size();
      spots[static_cast<std::size_t>(peg.disks[k])] = {
          .peg = static_cast<int>(p), .k = static_cast<int>(top ? peg.disks.size() : k), .lifted = top};
    }
  }
  return spots;
}

// Returns a left edge in both directions. Counting from the right needs k + 1, as the plate's own
// step lies between its left edge and the offset: for bar_4, k 0 gives right - 12 - kStep.
float HeavyPlates::PlateLeft(const BarLayout& layout, float left, float right, int k) {
  if (layout.direction >= 0) return left + static_cast<float>(layout.offset + kStep * k);
  return right - static_cast<float>(layout.offset + kStep * (k + 1));
}

}  // namespace scenes::strongmans_gym
