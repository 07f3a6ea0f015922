#pragma once

// Ambrose's magic machine without its pictures: four rings on one axle, each turned a twelfth of a turn
// at a time by its own pin, to be brought to the angles that his solution sheet shows. In expert mode the
// rings are geared together: a pin turns its ring forward and the next one back.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace scenes::illusionists_studio_ab {

class MagicMachine {
 public:
  static constexpr int kRings = 4;
  static constexpr float kStep = 30;      // degrees a pin turns its ring
  static constexpr float kShift = 206;    // pixels a pin slides out when the machine starts
  static constexpr float kTolerance = 5;  // degrees from the target that still count as there
  static constexpr int kPositions = 12;   // a ring's distinct places: 360 / kStep

  static constexpr std::array<std::string_view, kRings> kOrbits = {"orbit_1", "orbit_2", "orbit_3",
                                                                   "orbit_4"};
  static constexpr std::array<std::string_view, kRings> kPins = {"pin_1", "pin_2", "pin_3", "pin_4"};

  // One ring's turn, in degrees from where it stands.
  struct Turn {
    int ring = 0;
    float degrees = 0;
    bool operator==(const Turn&) const = default;
  };

  // Draws each ring's target: a whole number of steps from 1 to 12 (30 to 360 degrees). `draw(lo, hi)`
  // gives a whole number in [lo, hi].
  void Start(const std::function<int(int, int)>& draw);

  // The turns a click on the pin asks for: its ring forward and, in expert mode, the next ring back. A
  // ring already turning keeps its turn. -1 for a name that is not a pin.
  static int PinIndex(std::string_view item);
  static std::vector<Turn> Press(int pin, bool expert, const std::array<bool, kRings>& turning);

  // The signed difference b - a of two angles, each wrapped to [-180, 180), wrapped again.
  static float Difference(float a, float b);
  // Every ring within the tolerance of its target.
  bool Solved(const std::array<float, kRings>& angles) const;

  const std::array<float, kRings>& targets() const { return targets_; }

 private:
  std::array<float, kRings> targets_{};
};

}  // namespace scenes::illusionists_studio_ab
