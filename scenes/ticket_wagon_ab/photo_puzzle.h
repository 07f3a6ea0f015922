#pragma once

// The torn photo of the ticket wagon: 17 pieces lie loose in the album, each has its home on the photo's
// place. The rules alone, without the album's pictures: which piece is carried and what putting it down
// does. Which pieces are placed is kept by the jigsaw game, so its done test sees the same pieces.

#include <optional>
#include <string>
#include <vector>

#include "modes/game_jigsaw.h"

namespace scenes::ticket_wagon_ab {

class PhotoPuzzle {
 public:
  static constexpr int kPieces = 17;

  // The loose piece n (1..17) and its home piece.
  static std::string Loose(int n);
  static std::string Home(int n);
  // The piece of a loose piece's name ("part_3" gives 3); none for any other name, homes included.
  static std::optional<int> LooseNumber(std::string_view item);

  explicit PhotoPuzzle(modes::JigSawGame& game = modes::gJigSawGame) : game_(&game) {}

  // Every home registered unplaced with the jigsaw game, nothing carried.
  void Reset();
  // The piece is laid at home at once (the one the album opens with, or a skip): placed.
  void Lay(int n);
  // Picks the loose piece up; false while another is carried or when it is placed already.
  bool Take(int n);

  enum class Drop { kPlaced, kKept, kReturned };
  // Puts the carried piece down where it is: near its home it is placed; elsewhere it stays carried
  // (a click beside the place) or goes back among the loose pieces (a click on the album, a lifted
  // finger). Only while a piece is carried.
  Drop PutDown(bool nearHome, bool returnWhenFar);
  // Lays every piece not yet placed, the carried one too, and gives them in order. Nothing stays carried.
  std::vector<int> Skip();

  std::optional<int> carried() const { return carried_; }
  bool IsPlaced(int n) const { return game_->IsPlaced(Home(n)); }
  bool Done() const { return game_->CheckDone(); }

 private:
  modes::JigSawGame* game_;
  std::optional<int> carried_;
};

}  // namespace scenes::ticket_wagon_ab
