#pragma once

// The rules of the basin floor, apart from its pictures: in expert mode the tiles go back in one fixed
// order, and a player who keeps dropping a tile in the wrong spot is told why, but only every third try,
// so a near miss or two goes by without a word.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace scenes::fountain_ab {

class FloorTiles {
 public:
  // `order` holds the tiles (their numbers) in the order that expert mode demands them.
  FloorTiles(std::vector<int> order, bool expert) : order_(std::move(order)), expert_(expert) {}

  // What becomes of a carried tile that is put down, and the prompt key it earns ("" for none).
  enum class Outcome { kPlace, kKeep, kReturn };
  struct Verdict {
    Outcome outcome;
    std::string_view prompt;
    bool operator==(const Verdict&) const = default;
  };

  // The tile that expert mode accepts next; none once every tile is down.
  std::optional<int> Next() const;
  // Regular mode takes any tile at any time.
  bool InTurn(int tile) const { return !expert_ || Next() == tile; }

  // A tile was picked up: its failed drops are counted afresh.
  void PickUp() { attempts_ = 0; }
  // A click on the floor with the tile in hand (desktop), `near` when it lies within the snap distance of
  // its home. A refused tile stays in hand.
  Verdict Click(int tile, bool near);
  // The finger lifted over the floor (touch): a refused tile goes back at once.
  Verdict Release(int tile, bool near);
  // A tile lies at home; the next one in the order is due.
  void Placed() { ++current_; }

  int attempts() const { return attempts_; }
  bool expert() const { return expert_; }

 private:
  // Counts the attempt; the count starts over once it has reached three.
  bool ThirdAttempt();

  std::vector<int> order_;
  bool expert_;
  std::size_t current_ = 0;  // the position in order_ of the tile due next
  int attempts_ = 0;
};

}  // namespace scenes::fountain_ab
