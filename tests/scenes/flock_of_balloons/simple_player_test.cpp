// The dome as the game lays it out, played by a simple player at the game's 60 steps a second: how long
// clearing it takes, and that the columns leave a way out at both sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "scenes/flock_of_balloons/flock.h"
#include "support/baked_pictures.h"

namespace scenes::flock_of_balloons {
namespace {

namespace fs = std::filesystem;

const fs::path kScene = fs::path(CIRCUS_TEST_RESOURCES) / "scenes" / "flock_of_balloons";

// The flock as the scene sets it up: the thirty balloons, then the seven columns, the crown's shifted.
Flock LaidOutFlock() {
  pugi::xml_document layout;
  const fs::path file = kScene / "layout.xml";
  if (!layout.load_file(file.c_str())) {
    ADD_FAILURE() << "no baked layout at " << file;
    return {};
  }
  const auto item = [&](const std::string& name) -> std::optional<Balloon> {
    const pugi::xml_node node = layout.select_node(("//item[@name='" + name + "']").c_str()).node();
    const std::optional<testing::BakedSize> size = testing::BakedPictureSize(kScene / "main", name);
    if (!node || !size) return std::nullopt;
    return Balloon{.x = node.attribute("x").as_double() + size->width / 2,
                   .y = node.attribute("y").as_double() + size->height / 2,
                   .r = std::max(size->width, size->height) / 2};
  };
  Flock flock;
  for (int n = 1; n <= 30; ++n) {
    const std::optional<Balloon> balloon = item("ball_" + std::to_string(n));
    if (!balloon) ADD_FAILURE() << "ball_" << n << " is not laid out";
    if (balloon) flock.Add(*balloon);
  }
  for (int n = 1; n <= 7; ++n) {
    std::optional<Balloon> column = item("column_" + std::to_string(n));
    if (!column) ADD_FAILURE() << "column_" << n << " is not laid out";
    if (!column) continue;
    column->isStatic = true;
    if (n == 4) column->x -= 16;
    flock.Add(*column);
  }
  return flock;
}

// A simple player: every quarter second picks the balloon closest to its side, and holds the blower
// down 90 px from it on the side towards the middle, at its height, so that the air drives it out; the
// hand moves at a brisk 1100 px/s and never leaves the picture. Gives the seconds to clear the dome, or none
// within five minutes.
std::optional<double> Play(Flock flock, unsigned seed) {
  constexpr double kFrame = 1.0 / 60, kReaction = 0.25, kBeside = 90, kHandSpeed = 1100;
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> uniform(0, 1);
  Point hand{512, 700};
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t target = kNone;
  double sinceLook = kReaction;
  for (double t = 0; t < 300; t += kFrame) {
    if (flock.AllOut()) return t;
    if (sinceLook >= kReaction || (target != kNone && IsOut(flock.balloons()[target]))) {
      sinceLook = 0;
      target = kNone;
      double nearest = kPictureWidth;
      for (std::size_t i = 0; i < flock.balloons().size(); ++i) {
        const Balloon& balloon = flock.balloons()[i];
        const double toSide = std::min(balloon.x, kPictureWidth - balloon.x);
        if (!balloon.isStatic && !IsOut(balloon) && toSide < nearest) nearest = toSide, target = i;
      }
    }
    sinceLook += kFrame;
    if (target != kNone) {
      const Balloon& balloon = flock.balloons()[target];
      const Point aim{
          std::clamp(balloon.x + (balloon.x < kPictureWidth / 2 ? kBeside : -kBeside), 0.0, 1024.0),
          std::clamp(balloon.y, 120.0, 768.0)};
      const double dx = aim.x - hand.x, dy = aim.y - hand.y, distance = std::hypot(dx, dy);
      const double step = kHandSpeed * kFrame;
      hand = distance <= step ? aim : Point{hand.x + dx / distance * step, hand.y + dy / distance * step};
    }
    flock.Step(kFrame, hand, [&] { return uniform(random); });
  }
  return std::nullopt;
}

TEST(FlockOfBalloonsLayout, ColumnsKeepAwayFromTheSides) {
  const Flock flock = LaidOutFlock();
  for (const Balloon& column : flock.balloons()) {
    if (!column.isStatic) continue;
    EXPECT_GE(column.x - column.r, 200) << column.x;
    EXPECT_LE(column.x + column.r, kPictureWidth - 200) << column.x;
  }
}

TEST(FlockOfBalloonsLayout, ASimplePlayerClearsTheDomeInThreeQuartersOfAMinuteToAMinute) {
  const Flock flock = LaidOutFlock();
  ASSERT_EQ(flock.balloons().size(), 37u);
  for (unsigned seed = 1; seed <= 5; ++seed) {
    const std::optional<double> seconds = Play(flock, seed);
    ASSERT_TRUE(seconds) << "seed " << seed << ": not cleared in five minutes";
    RecordProperty("seconds_" + std::to_string(seed), std::to_string(*seconds));
    EXPECT_GE(*seconds, 45) << "seed " << seed;
    EXPECT_LE(*seconds, 60) << "seed " << seed;
  }
}

}  // namespace
}  // namespace scenes::flock_of_balloons
