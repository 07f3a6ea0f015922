/*
 * Keeps a placed flag per puzzle piece and measures a piece's distance from where it was built,
 * which BuiltPosition reads from the item's initial position fields.
 */
#include "modes/game_jigsaw.h"

#include <algorithm>
#include <cmath>

#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"

namespace modes {

void JigSawBoard::Add(const std::vector<std::string>& pieces) {
  // Adding a piece again makes it unplaced.
  for (const std::string& piece : pieces) pieces_.insert_or_assign(piece, false);
}

bool JigSawBoard::IsPlaced(std::string_view piece) const {
  const auto it = pieces_.find(piece);
  return it != pieces_.end() && it->second;
}

bool JigSawBoard::CheckDone() const {
  return std::ranges::all_of(pieces_, [](const auto& entry) { return entry.second; });
}

bool JigSawBoard::IsNear(engine::Point at, engine::Point home) {
  // Straight-line distance: an offset of 7 and 9 gives about 11.4 and is near, while exactly 12 is
  // not.
  return std::hypot(at.x - home.x, at.y - home.y) < proximity;
}

bool JigSawGame::CheckPlacePosition(std::string_view piece) const {
  const std::optional<engine::Point> home = BuiltPosition(piece);
  return home && JigSawBoard::IsNear(tessel::GetPosition(piece), *home);
}

std::optional<engine::Point> BuiltPosition(std::string_view item) {
  engine::DisplayObject* object = tessel::gSDK::GetObject(item);
  if (!object) return std::nullopt;
  const tessel::ItemFields& fields = tessel::Fields(*object);
  // Both coordinates are needed; without them CheckPlacePosition is false wherever the piece
  // stands.
  if (!fields.init_pos_x || !fields.init_pos_y) return std::nullopt;
  return engine::Point{*fields.init_pos_x, *fields.init_pos_y};
}

}  // namespace modes
