/*
 * Keeps the number of the carried piece here and the placed state in the jigsaw game, under the
 * home names; Lay is the one step that places a piece, and PutDown and Skip both go through it.
 */
#include "scenes/ticket_wagon_ab/photo_puzzle.h"

#include <charconv>

namespace scenes::ticket_wagon_ab {

std::string PhotoPuzzle::Loose(int n) {
  return "part_" + std::to_string(n);
}
std::string PhotoPuzzle::Home(int n) {
  return Loose(n) + "_place";
}

std::optional<int> PhotoPuzzle::LooseNumber(std::string_view item) {
  constexpr std::string_view prefix = "part_";
  if (!item.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = item.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check turns away "part_3_place", where reading stops after the 3; the range check
  // turns away "part_18".
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > kPieces)
    return std::nullopt;
  return n;
}

void PhotoPuzzle::Reset() {
  game_->Init();
  std::vector<std::string> homes;
  for (int n = 1; n <= kPieces; ++n) homes.push_back(Home(n));
  game_->Add(homes);
  carried_.reset();
}

void PhotoPuzzle::Lay(int n) {
  if (carried_ == n) carried_.reset();
  game_->Place(Home(n));
}

bool PhotoPuzzle::Take(int n) {
  if (carried_ || IsPlaced(n)) return false;
  carried_ = n;
  return true;
}

PhotoPuzzle::Drop PhotoPuzzle::PutDown(bool nearHome, bool returnWhenFar) {
  // Reads the number without a test, so a piece must be in hand.
  const int n = *carried_;
  if (nearHome) {
    Lay(n);
    return Drop::kPlaced;
  }
  if (!returnWhenFar) return Drop::kKept;
  carried_.reset();
  return Drop::kReturned;
}

std::vector<int> PhotoPuzzle::Skip() {
  std::vector<int> laid;
  for (int n = 1; n <= kPieces; ++n) {
    if (IsPlaced(n)) continue;
    Lay(n);
    laid.push_back(n);
  }
  carried_.reset();
  return laid;
}

}  // namespace scenes::ticket_wagon_ab
