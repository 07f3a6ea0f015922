#pragma once

// Placement puzzles (mirror shards, floor plates, photo patches): which pieces are in place, and whether
// a carried piece is close enough to its place to snap. A piece's place is where it was built.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace modes {

// The rules alone: the pieces, which are placed, and the snap distance.
class JigSawBoard {
 public:
  static constexpr float proximity = 12;  // design pixels

  void Clear() { pieces_.clear(); }
  void Add(const std::vector<std::string>& pieces);
  bool Has(std::string_view piece) const { return pieces_.contains(piece); }
  void Place(std::string_view piece) { pieces_.insert_or_assign(std::string(piece), true); }
  bool IsPlaced(std::string_view piece) const;
  // Every piece placed; also true without pieces.
  bool CheckDone() const;
  // Strictly closer than the snap distance.
  static bool IsNear(engine::Point at, engine::Point home);

 private:
  std::map<std::string, bool, std::less<>> pieces_;  // true once placed
};

class JigSawGame {
 public:
  void Init() { board_.Clear(); }
  void Add(const std::vector<std::string>& pieces) { board_.Add(pieces); }
  // The piece stands near where it was built.
  bool CheckPlacePosition(std::string_view piece) const;
  void Place(std::string_view piece) { board_.Place(piece); }
  bool IsPlaced(std::string_view piece) const { return board_.IsPlaced(piece); }
  bool CheckDone() const { return board_.CheckDone(); }
  void Solve() {}
  const JigSawBoard& board() const { return board_; }

 private:
  JigSawBoard board_;
};

inline JigSawGame gJigSawGame;

// Where the item was built, in its parent's coordinates; none for an item without a built place.
std::optional<engine::Point> BuiltPosition(std::string_view item);

}  // namespace modes
