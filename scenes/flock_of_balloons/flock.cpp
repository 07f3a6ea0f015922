/*
 * Moves a set of discs one frame at a time and tells when they have left by the sides. Step
 * pushes, damps and moves the balloons, turns them at floor and ceiling, and resolves contacts
 * last, so a speed changed by a bounce shows in the next frame's move. The steps share one list,
 * whose indices callers use to match pictures. Columns sit in it with zero speed, which keeps Move
 * from shifting them.
 */
#include "scenes/flock_of_balloons/flock.h"

#include <algorithm>
#include <cmath>

namespace scenes::flock_of_balloons {
namespace {

// Past either side a balloon no longer collides, so those blown out cannot disturb the ones still
// in play.
bool InStrip(const Balloon& balloon) {
  return balloon.x > 0 && balloon.x < kPictureWidth;
}

}  // namespace

bool IsOut(const Balloon& balloon) {
  return balloon.x <= kOutMargin || balloon.x >= kPictureWidth - kOutMargin;
}

Point ShadowOf(const Balloon& balloon) {
  const double ex = kPictureCentre.x - balloon.x, ey = kPictureCentre.y - balloon.y;
  const double length = std::hypot(ex, ey);
  if (length == 0) return {balloon.x, balloon.y};
  return {balloon.x - kShadowOffset * ex / length, balloon.y - kShadowOffset * ey / length};
}

void Bounce(Balloon& a, Balloon& b) {
  double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Centres almost above each other still give the line a side to lean to.
  const double least = 0.0001 * std::abs(dy);
  if (std::abs(dx) < least) dx = dx < 0 ? -least : least;
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double nx = dx / length, ny = dy / length;
  // w is the speed at which b draws away from a; negative means they close in. With a moving at 10
  // px/s towards a resting b, w is -10, so a stops and b takes the 10.
  const double w = (b.sx - a.sx) * nx + (b.sy - a.sy) * ny;
  if (w >= 0) return;
  a.sx += w * nx;
  a.sy += w * ny;
  b.sx -= w * nx;
  b.sy -= w * ny;
}

std::vector<std::size_t> Flock::Step(double dt, std::optional<Point> air, const Uniform& uniform) {
  if (air) Push(dt, *air, uniform);
  Damp(dt);
  std::vector<std::size_t> moved = Move(dt);
  Bound();
  Collide();
  return moved;
}

void Flock::Push(double dt, Point air, const Uniform& uniform) {
  for (Balloon& balloon : balloons_) {
    if (balloon.isStatic) continue;
    double dx = balloon.x - air.x, dy = balloon.y - air.y;
    // The pointer right on a centre has no direction to blow it.
    if (dx * dx + dy * dy >= kPushRadius * kPushRadius || (dx == 0 && dy == 0)) continue;
    // Each axis is scaled by 0.5 to 1.5 before normalising, so the jitter bends the direction and
    // leaves the strength alone.
    dx *= 1 + (uniform() - 0.5);
    dy *= 1 + (uniform() - 0.5);
    const double length = std::hypot(dx, dy);
    balloon.sx += kPushStrength * dt * dx / length;
    balloon.sy += kPushStrength * dt * dy / length;
  }
}

void Flock::Damp(double dt) {
  // Without the lower limit, a frame longer than about 0.99 s would reverse the balloons.
  const double keep = std::max(0.0, 1 - kDamping * dt);
  for (Balloon& balloon : balloons_) {
    if (balloon.sx == 0 && balloon.sy == 0) continue;
    balloon.sx *= keep;
    balloon.sy *= keep;
  }
}

std::vector<std::size_t> Flock::Move(double dt) {
  std::vector<std::size_t> moved;
  for (std::size_t i = 0; i < balloons_.size(); ++i) {
    Balloon& balloon = balloons_[i];
    const double dx = balloon.sx * dt, dy = balloon.sy * dt;
    if (std::abs(dx) + std::abs(dy) <= kMoveThreshold) continue;
    balloon.x += dx;
    balloon.y += dy;
    moved.push_back(i);
  }
  return moved;
}

void Flock::Bound() {
  for (Balloon& balloon : balloons_) {
    if (balloon.y + balloon.r > kFloor && balloon.sy > 0) {
      balloon.sy = -balloon.sy;
      balloon.y = kFloor - balloon.r;
    } else if (balloon.y < kCeiling && balloon.sy < 0) {
      balloon.sy = -balloon.sy;
      balloon.y = kCeiling;
    }
  }
}

void Flock::Collide() {
  int pairs = 0;
  for (std::size_t i = 0; i < balloons_.size(); ++i) {
    for (std::size_t j = i + 1; j < balloons_.size(); ++j) {
      Balloon& a = balloons_[i];
      Balloon& b = balloons_[j];
      if (a.isStatic && b.isStatic) continue;
      if (!InStrip(a) || !InStrip(b)) continue;
      const bool withColumn = a.isStatic || b.isStatic;
      // Touching balloon pairs use up the cap; contacts with columns are resolved regardless of
      // it.
      if (!withColumn && pairs >= kBalloonPairsPerFrame) continue;
      const double dx = b.x - a.x, dy = b.y - a.y, reach = a.r + b.r;
      if (dx * dx + dy * dy > reach * reach * kCollisionSlack) continue;
      if (!withColumn) ++pairs;
      Bounce(a, b);
      // Bounce hands the column the balloon's approach speed; clearing it keeps the column still,
      // and the balloon keeps its sideways part.
      for (Balloon* column : {&a, &b})
        if (column->isStatic) column->sx = column->sy = 0;
    }
  }
}

bool Flock::AllOut() const {
  return std::ranges::all_of(balloons_,
                             [](const Balloon& balloon) { return balloon.isStatic || IsOut(balloon); });
}

void Flock::RemoveAll() {
  for (Balloon& balloon : balloons_) {
    if (balloon.isStatic) continue;
    // With sy at 0 Bound does not pull the balloon back to the ceiling, while the 1 px/s lets Move
    // report it.
    balloon = {.x = -128, .y = -128, .sx = 1, .sy = 0, .isStatic = false, .r = balloon.r};
  }
}

}  // namespace scenes::flock_of_balloons
