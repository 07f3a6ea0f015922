#pragma once

// The balloons under the dome, without their pictures: a small physics of discs in scene pixels. The
// pointer's air pushes the balloons near it away, the air damps them, a floor and a ceiling turn them
// back, they bounce off each other elastically, and fixed columns (discs that never move) stand in
// their way. Nothing bounds them sideways: a balloon blown past either side is out of the picture.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace scenes::flock_of_balloons {

struct Point {
  double x = 0, y = 0;
};

struct Balloon {
  double x = 0, y = 0;    // centre
  double sx = 0, sy = 0;  // velocity, px/s
  bool isStatic = false;  // a column: it never moves
  double r = 0;           // half the larger side of its picture
};

inline constexpr double kPushRadius = 150;
inline constexpr double kPushStrength = 360;  // px/s²
inline constexpr double kDamping = 1.01;      // share of the speed lost per second
inline constexpr double kMoveThreshold = 0.001;
inline constexpr double kFloor = 732;    // the lowest bottom edge
inline constexpr double kCeiling = 160;  // the highest centre
inline constexpr double kCollisionSlack = 1.05;
inline constexpr double kPictureWidth = 1024;
inline constexpr int kBalloonPairsPerFrame = 4;
inline constexpr double kOutMargin = 10;
inline constexpr double kShadowOffset = 15;
inline constexpr Point kPictureCentre{512, 384};

class Flock {
 public:
  // Draws a jitter factor's u, uniform in [0, 1).
  using Uniform = std::function<double()>;

  void Add(Balloon balloon) { balloons_.push_back(balloon); }
  const std::vector<Balloon>& balloons() const { return balloons_; }
  std::vector<Balloon>& balloons() { return balloons_; }

  // One frame of dt seconds, with the air blowing at `air` or not at all. Gives the indices of the
  // balloons that moved, whose pictures follow them.
  std::vector<std::size_t> Step(double dt, std::optional<Point> air, const Uniform& uniform);

  // Every balloon has left the picture by a side; the columns do not count.
  bool AllOut() const;

  // Sends every balloon out of sight at once, moving just enough that the next step draws it there.
  void RemoveAll();

 private:
  void Push(double dt, Point air, const Uniform& uniform);
  void Damp(double dt);
  std::vector<std::size_t> Move(double dt);
  void Bound();
  void Collide();

  std::vector<Balloon> balloons_;
};

// A balloon counts as out once its centre is within the margin of a side, or past it.
bool IsOut(const Balloon& balloon);

// Where the balloon's shadow lies: the offset from its centre, away from the middle of the
// picture. A balloon right at the middle casts it straight under itself.
Point ShadowOf(const Balloon& balloon);

// The exchange of the velocity components along the line of centres, for two equal masses that approach;
// two that do not approach keep theirs. Centres that coincide give no line and change nothing.
void Bounce(Balloon& a, Balloon& b);

}  // namespace scenes::flock_of_balloons
