#pragma once

// The rules of Big Ivo's barbell, apart from its pictures. Ten iron plates in five sizes start on two
// stands; they go one at a time from the top of one bar to the top of another until both ends of the
// barbell carry the heaviest plate innermost and the lightest outermost. The two ends may never differ by
// more than one plate, or the barbell tips; in expert mode no plate may go onto a lighter one on the
// barbell.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::strongmans_gym {

// Bars and the plates on them. A bar holds at most its capacity; an ordered bar takes no plate onto a
// smaller one. Each bar lists its plates from the innermost to the outermost, the last being the top.
class PegBoard {
 public:
  struct Peg {
    std::string name;
    int max = 0;
    bool order = false;
    std::vector<int> disks;  // plate ids, innermost first
    std::vector<int> solve;  // sizes innermost first; empty for a bar that the solution leaves alone
    bool operator==(const Peg&) const = default;
  };
  struct Disk {
    std::string name;
    int size = 0;
    bool operator==(const Disk&) const = default;
  };

  void Clear();
  void AddDisk(std::string name, int size);
  void AddPeg(std::string name, int max, bool order);
  void SetSolve(std::string_view peg, std::vector<int> sizes);
  // Puts the named plates onto the bar, innermost first, after what it holds.
  void Place(std::string_view peg, const std::vector<std::string>& disks);
  // Empties the bar.
  void Empty(std::string_view peg);

  // The index of a bar or a plate by name; nothing for another name.
  std::optional<int> PegIndex(std::string_view name) const;
  std::optional<int> DiskIndex(std::string_view name) const;

  // Whether the top plate of bar a may go onto bar b.
  bool CheckMove(int a, int b) const;
  // The top plate of bar a goes onto bar b, unchecked. Bar a must hold a plate.
  void Move(int a, int b);
  // Every bar with a solution holds exactly that run of sizes.
  bool CheckDone() const;

  const std::vector<Peg>& pegs() const { return pegs_; }
  const std::vector<Disk>& disks() const { return disks_; }
  int Size(int disk) const { return disks_[static_cast<std::size_t>(disk)].size; }
  // The sizes on a bar, innermost first.
  std::vector<int> Sizes(int peg) const;

  bool operator==(const PegBoard&) const = default;

 private:
  std::vector<Peg> pegs_;
  std::vector<Disk> disks_;
};

// The barbell puzzle: the board of the two ends and the two stands, and the bar the player has picked.
class HeavyPlates {
 public:
  static constexpr std::string_view kEnds[] = {"bar_1", "bar_2"};
  static constexpr std::string_view kBars[] = {"bar_1", "bar_2", "bar_3", "bar_4"};
  static constexpr int kStep = 13;  // px between two plates on a bar

  enum class Move { kDone, kRefused, kUnbalanced };

  // How a bar lays its plates out: from its left edge outwards (+1) or from its right edge (-1).
  struct BarLayout {
    int direction = 1;
    int offset = 0;  // px from that edge to the innermost plate
  };
  static BarLayout LayoutOf(std::string_view bar);

  // A new board: the stands full, the barbell bare; the ends ordered in expert mode.
  void Reset(bool expert);
  // Nothing picked.
  void Init() { selected_.clear(); }

  // What a click on an item did. Items that are not bars are not handled.
  struct Click {
    bool handled = false;
    std::string_view prompt;  // "" for none
    bool moved = false;       // a plate changed bars
  };
  Click ClickItem(std::string_view item);

  // Tries the move from bar a to bar b by the rules and the barbell's balance; only kDone changes the
  // board.
  Move TryMove(std::string_view a, std::string_view b);
  // Whether the pointer over the bar should offer to take or drop a plate there.
  bool CanPick(std::string_view bar) const;

  // The bar holds exactly these plates, innermost first.
  void Arrange(std::string_view bar, const std::vector<std::string>& plates);
  // Both ends complete at once, the stands bare.
  void Skip();
  bool CheckDone() const { return board_.CheckDone(); }

  // Where a plate stands: its bar, its place from the innermost and whether it is lifted off the others.
  struct Spot {
    int peg = 0;
    int k = 0;
    bool lifted = false;
  };
  // The spot of every plate, by plate id.
  std::vector<Spot> Spots() const;
  // The left edge of the plate at place k of a bar spanning left..right.
  static float PlateLeft(const BarLayout& layout, float left, float right, int k);

  const PegBoard& board() const { return board_; }
  const std::string& selected() const { return selected_; }
  bool skipped() const { return skip_; }

  static const std::vector<std::string>& Plates1();
  static const std::vector<std::string>& Plates2();

 private:
  bool Balanced() const;

  PegBoard board_;
  std::string selected_;
  bool skip_ = false;
};

}  // namespace scenes::strongmans_gym
