/*
 * Tracks which parts are on the figure as one bool per entry of kParts, in the same order. Place
 * goes through CheckPart, so a part goes on once at most and only after the part it needs; nothing
 * here takes a part off again.
 */
#include "scenes/dressing_room/mannequin.h"

#include <algorithm>

namespace scenes::dressing_room {
namespace {

// What must be on the figure before a part fits over it; "" for nothing.
std::string_view Prerequisite(std::string_view part) {
  if (part == "costume_part_1" || part == "costume_part_7") return "costume_part_4";
  if (part == "costume_part_3" || part == "costume_part_6") return "costume_part_5";
  return {};
}

}  // namespace

int Mannequin::IndexOf(std::string_view part) {
  const auto* found = std::find(kParts.begin(), kParts.end(), part);
  // The -1 for an unknown name must be ruled out before the result is cast to an index.
  return found == kParts.end() ? -1 : static_cast<int>(found - kParts.begin());
}

bool Mannequin::CheckPart(std::string_view part) const {
  const int index = IndexOf(part);
  if (index < 0 || parts_[static_cast<std::size_t>(index)]) return false;
  const std::string_view needs = Prerequisite(part);
  // For example, "costume_part_1" is refused on an empty figure and allowed once "costume_part_4"
  // is on it.
  return needs.empty() || IsPlaced(needs);
}

bool Mannequin::Place(std::string_view part) {
  if (!CheckPart(part)) return false;
  // CheckPart has already refused unknown names, so the index is valid here.
  parts_[static_cast<std::size_t>(IndexOf(part))] = true;
  return true;
}

bool Mannequin::IsPlaced(std::string_view part) const {
  const int index = IndexOf(part);
  return index >= 0 && parts_[static_cast<std::size_t>(index)];
}

bool Mannequin::AnyPlaced() const {
  return std::ranges::any_of(parts_, [](bool placed) { return placed; });
}

bool Mannequin::Dressed() const {
  return std::ranges::all_of(parts_, [](bool placed) { return placed; });
}

}  // namespace scenes::dressing_room
