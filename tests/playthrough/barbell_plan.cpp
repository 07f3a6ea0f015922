#include "playthrough/barbell_plan.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace playthrough {
namespace {

using scenes::strongmans_gym::HeavyPlates;
using scenes::strongmans_gym::PegBoard;
using Key = std::uint64_t;

// A board by its sizes: for each bar from the last to the first, its sizes outermost first and then its
// count, 3 bits each, so that the first bar's count ends in the lowest bits.
Key KeyOf(const HeavyPlates& plates) {
  const PegBoard& board = plates.board();
  Key k = 0;
  for (auto peg = board.pegs().rbegin(); peg != board.pegs().rend(); ++peg) {
    for (auto disk = peg->disks.rbegin(); disk != peg->disks.rend(); ++disk)
      k = k << 3 | static_cast<Key>(board.Size(*disk));
    k = k << 3 | peg->disks.size();
  }
  return k;
}

// The board laid out from a key, each size taking the first of its plates still free.
void Load(HeavyPlates& plates, Key k) {
  const std::vector<PegBoard::Disk>& disks = plates.board().disks();
  std::vector<bool> used(disks.size());
  for (std::string_view bar : HeavyPlates::kBars) {
    std::vector<std::string> names;
    for (Key n = k & 7; n > 0; --n) {
      k >>= 3;
      const int size = static_cast<int>(k & 7);
      for (std::size_t d = 0; d < disks.size(); ++d) {
        if (used[d] || disks[d].size != size) continue;
        used[d] = true;
        names.push_back(disks[d].name);
        break;
      }
    }
    k >>= 3;
    plates.Arrange(bar, names);
  }
}

// How a board was reached on one side of the search: from which board, by which move.
struct Link {
  Key parent = 0;
  PlateMove move;
  int depth = 0;
};

struct Side {
  std::unordered_map<Key, Link> seen;
  std::vector<Key> frontier;
};

}  // namespace

std::optional<std::vector<PlateMove>> LoadBarbell(const HeavyPlates& from) {
  HeavyPlates goal = from;
  goal.Init();
  goal.Skip();
  HeavyPlates board = from;
  board.Init();
  const Key start = KeyOf(board), end = KeyOf(goal);
  if (start == end) return std::vector<PlateMove>{};

  Side sides[2];
  for (Side& side : sides) side.seen.reserve(1 << 20);
  sides[0].seen.emplace(start, Link{});
  sides[0].frontier.push_back(start);
  sides[1].seen.emplace(end, Link{});
  sides[1].frontier.push_back(end);

  // Grows the smaller side by one level. The first level that meets the other side holds a shortest path:
  // through the board met there that lies nearest the other end.
  std::optional<Key> met;
  int depth[2] = {0, 0};
  while (!met && !sides[0].frontier.empty() && !sides[1].frontier.empty()) {
    const int s = sides[0].frontier.size() <= sides[1].frontier.size() ? 0 : 1;
    Side& side = sides[s];
    const Side& other = sides[1 - s];
    std::vector<Key> next;
    int nearest = 0;
    for (const Key at : side.frontier) {
      Load(board, at);
      for (std::string_view a : HeavyPlates::kBars) {
        for (std::string_view b : HeavyPlates::kBars) {
          if (board.TryMove(a, b) != HeavyPlates::Move::kDone) continue;
          const Key k = KeyOf(board);
          if (board.TryMove(b, a) != HeavyPlates::Move::kDone) return std::nullopt;
          if (!side.seen.emplace(k, Link{.parent = at, .move = {a, b}, .depth = depth[s] + 1}).second)
            continue;
          next.push_back(k);
          const auto there = other.seen.find(k);
          if (there != other.seen.end() && (!met || there->second.depth < nearest)) {
            met = k;
            nearest = there->second.depth;
          }
        }
      }
    }
    side.frontier = std::move(next);
    ++depth[s];
  }
  if (!met) return std::nullopt;

  // From the start to the meeting board, then on to the solution by undoing the other side's moves.
  std::vector<PlateMove> moves;
  for (Key k = *met; k != start;) {
    const Link& link = sides[0].seen.at(k);
    moves.push_back(link.move);
    k = link.parent;
  }
  std::ranges::reverse(moves);
  for (Key k = *met; k != end;) {
    const Link& link = sides[1].seen.at(k);
    moves.push_back({link.move.to, link.move.from});
    k = link.parent;
  }
  return moves;
}

}  // namespace playthrough
