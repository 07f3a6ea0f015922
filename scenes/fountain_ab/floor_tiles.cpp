/*
 * Judges each put-down tile by nearness and turn, returning a verdict for the caller to carry out.
 * The turn advances only through Placed, so the caller must report each placed tile.
 */
#include "scenes/fountain_ab/floor_tiles.h"

namespace scenes::fountain_ab {

namespace {
constexpr int kAttemptsPerPrompt = 3;
constexpr std::string_view kOutOfTurn = "plate_water";
constexpr std::string_view kWrongSpot = "plate_another";
}  // namespace

std::optional<int> FloorTiles::Next() const {
  if (current_ >= order_.size()) return std::nullopt;
  return order_[current_];
}

bool FloorTiles::ThirdAttempt() {
  if (++attempts_ < kAttemptsPerPrompt) return false;
  attempts_ = 0;
  return true;
}

FloorTiles::Verdict FloorTiles::Click(int tile, bool near) {
  // Counted before the placement test, so a successful click also uses up an attempt.
  const bool third = ThirdAttempt();
  if (near && InTurn(tile)) return {Outcome::kPlace, {}};
  if (!third) return {Outcome::kKeep, {}};
  return {Outcome::kKeep, near ? kOutOfTurn : kWrongSpot};
}

FloorTiles::Verdict FloorTiles::Release(int tile, bool near) {
  ThirdAttempt();
  if (near && InTurn(tile)) return {Outcome::kPlace, {}};
  // Unlike Click, this prompts on every near drop out of turn.
  return {Outcome::kReturn, near ? kOutOfTurn : std::string_view{}};
}

}  // namespace scenes::fountain_ab
