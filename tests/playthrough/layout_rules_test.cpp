// The layout rules on measured items.

#include "playthrough/layout_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace playthrough {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

MeasuredItem Findable(engine::Bounds room) {
  return {.name = "kettle", .room = room, .findable = true, .shown = 1, .reachable = true};
}

TEST(LayoutRules, TheCentreLiesWhereEveryScreenCanReachIt) {
  const std::pair<engine::Bounds, bool> cases[] = {
      {{500, 400, 540, 440}, true},    // the middle of the room
      {{5, 190, 45, 220}, true},       // centre 25, 205: near the corner, inside
      {{0, 400, 19, 440}, false},      // centre 9.5: too far left
      {{996, 400, 1034, 440}, false},  // centre 1015: too far right
      {{500, 150, 540, 180}, false},   // under the panel
      {{500, 690, 540, 720}, false},   // centre 705: below the touch screen's edge
  };
  for (const auto& [room, inside] : cases) {
    EXPECT_EQ(RuleBreaches(Findable(room)).empty(), inside) << room.xMin << ", " << room.yMin;
  }
}

TEST(LayoutRules, AFindableIsBigEnoughAndShowsHalfOfItself) {
  MeasuredItem small = Findable({500, 400, 527, 420});
  EXPECT_THAT(RuleBreaches(small), ElementsAre(HasSubstr("only 27 px long")));
  MeasuredItem hidden = Findable({500, 400, 540, 440});
  hidden.shown = 0.4;
  EXPECT_THAT(RuleBreaches(hidden), ElementsAre(HasSubstr("shows only 40%")));
  // A hotspot is only placed and reached: a transparent door may be any size.
  MeasuredItem hotspot{.name = "passage_pantry", .room = {500, 400, 510, 410}, .reachable = true};
  EXPECT_THAT(RuleBreaches(hotspot), IsEmpty());
}

TEST(LayoutRules, AnUnreachableTargetNamesWhatTakesTheClick) {
  MeasuredItem covered = Findable({500, 400, 540, 440});
  covered.reachable = false;
  covered.blocker = "'drawer' takes it at its middle";
  EXPECT_THAT(RuleBreaches(covered), ElementsAre(HasSubstr("'drawer' takes it at its middle")));
}

}  // namespace
}  // namespace playthrough
