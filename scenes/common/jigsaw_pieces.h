#pragma once

// Carrying the pieces of a placement puzzle, as the torn photo, the cracked mirror and the floor tiles do
// alike. A piece lies loose as "part_" + n; a click takes it, and then its home piece "part_" + n +
// "_place" rides on the pointer until it is put down: near its home it snaps there and counts as placed,
// anywhere else it stays in hand or goes back among the loose pieces, as the puzzle decides. One piece
// at most is carried, and a skip lays every open piece at home and empties the hand.
//
// PieceBoard is the rules alone; PieceCarrier shows them with the scene's items.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/game_jigsaw.h"

namespace scenes::common {

class PieceBoard {
 public:
  // The pieces 1..count; which are placed is kept by the jigsaw game, so its done test sees them.
  explicit PieceBoard(int count, modes::JigSawGame& game = modes::gJigSawGame)
      : count_(count), game_(&game) {}

  static std::string Loose(int n);
  static std::string Home(int n);
  // The piece of a loose piece's name ("part_3" gives 3); none for any other name, homes included.
  std::optional<int> LooseNumber(std::string_view item) const;

  // Every home registered unplaced with the jigsaw game, nothing carried.
  void Reset();
  // The piece lies at home at once: placed, and no longer carried.
  void Lay(int n);
  // Picks the loose piece up; false while another is carried or when it is placed already.
  bool Take(int n);

  enum class Drop { kPlaced, kKept, kReturned };
  // Puts the carried piece down. An accepted drop (near its home, and in turn where the puzzle has an
  // order) places it; a refused one keeps it in hand, or sends it back when `returnWhenRefused`.
  // Only while a piece is carried.
  Drop PutDown(bool accepted, bool returnWhenRefused);
  // Lays every piece not yet placed, the carried one too, and gives them in order. Nothing stays carried.
  std::vector<int> Skip();

  int count() const { return count_; }
  std::optional<int> carried() const { return carried_; }
  bool IsPlaced(int n) const { return game_->IsPlaced(Home(n)); }
  bool Done() const { return game_->CheckDone(); }

 private:
  int count_;
  modes::JigSawGame* game_;
  std::optional<int> carried_;
};

// Where the pieces lie in the display order, and what the puzzle plays of its own.
struct CarryLook {
  std::string carriedAbove;  // a carried piece rides directly above this item
  std::string placedAbove;   // a placed piece lies directly above this item
  std::string returnSound;   // played when a piece goes back; "" for none
};

class PieceCarrier {
 public:
  PieceCarrier(int count, CarryLook look) : board_(count), look_(std::move(look)) {}

  // A fresh puzzle: every loose piece listens for the pointer, no home shows.
  void Reset();
  // A loose piece clicked with nothing in hand: it is taken. True when it was.
  bool Pick(std::string_view item);
  // The carried piece put down where it lies; `accept` may refuse a drop near its home (a piece out of
  // turn). Only while a piece is carried.
  PieceBoard::Drop PutDown(bool returnWhenRefused, const std::function<bool(int piece)>& accept = {});
  // Lays the piece at home at once.
  void Lay(int n);
  // The hand is emptied first, so nothing stays stuck to the pointer; then every open piece is laid.
  void Skip();
  // The pick-up hand over a loose piece while nothing is carried. True when the item is a loose piece
  // and nothing is carried (the hover is then used).
  bool OnMouseEnter(std::string_view item) const;
  bool OnMouseLeave(std::string_view item) const;

  const PieceBoard& board() const { return board_; }
  std::optional<int> carried() const { return board_.carried(); }

 private:
  void ShowAtHome(int n) const;
  void LetGo() const;

  PieceBoard board_;
  CarryLook look_;
};

}  // namespace scenes::common
