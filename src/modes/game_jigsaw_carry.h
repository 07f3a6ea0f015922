#pragma once

// Carrying the pieces of a placement puzzle, as the scenes with one do alike: a click takes an unplaced
// piece, which then follows the pointer; the next click puts it down. Put down near its place, it snaps
// there and counts as placed; anywhere else it is refused and goes back to where it was taken.

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "modes/game_jigsaw.h"

namespace modes {

class JigSawCarry {
 public:
  explicit JigSawCarry(JigSawGame& game = gJigSawGame) : game_(&game) {}

  // A click of the scene: takes an unplaced piece, or puts down the piece carried. True when used.
  bool OnClick(std::string_view item);
  // The piece follows the pointer from now on; false for a piece that is placed or not in the puzzle.
  bool Take(std::string_view piece);
  // Puts the carried piece down: true when it snapped into place.
  bool Drop();
  // Stops carrying and sends the piece back where it was taken.
  void Cancel();
  const std::string& carried() const { return carried_; }

  // The scene's answer to a piece snapping into place (a sound, the next step).
  std::function<void(std::string_view piece)> onPlaced;

 private:
  JigSawGame* game_;
  std::string carried_;
  engine::Point takenFrom_;
};

}  // namespace modes
