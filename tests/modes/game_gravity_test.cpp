/*
 * Checks that picking an object in the word-list search moves whatever was registered as lying on
 * it. The click goes through the search's own handler, so the pick itself must trigger the drop.
 * Positions are compared right after the tap, with no time played between.
 */
#include "modes/game_gravity.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "modes/game_i_spy.h"
#include "support/workshop_fixture.h"
#include "tessel/base/strings.h"

namespace modes {
namespace {

using Place = std::pair<float, float>;

// The hat lies on the trousers; picking the trousers in the word-list search lets it fall.
class GravityTest : public testing::WorkshopTest {
 protected:
  void EnterWithHat(bool armed) {
    tessel::gSDK::StringTable["item_trousers"] = {"Trousers"};
    Enter({.init =
               [armed] {
                 ISpyGame.Init();
                 ISpyGame.AddItems({"trousers"});
                 ISpyGame.Setup(6, 17);
                 gGravity.Init();
                 // The numbers are offsets from the present place, not a target: the hat ends 5 to
                 // the left and 88 further along y.
                 gGravity.Add("trousers", {.hold = "hat_5", .x = -5, .y = 88});
                 gGravity.Add("trousers", {.hold = "coin", .x = 0, .y = 12});
                 // Hangs on an object that is not picked, as a control: the tray must not move.
                 gGravity.Add("oven_1", {.hold = "tray_1", .x = 0, .y = 30});
                 if (armed) gGravity.Setup();
               },
           .click = [](std::string_view item) { return ISpyGame.ItemClick(item); }});
  }
};

TEST_F(GravityTest, PickingTheObjectUnderneathDropsEverythingOnItWithItsShadowAtOnce) {
  EnterWithHat(true);
  // Taken before the tap, since the expected places are these plus the offsets.
  const Place hat = At("hat_5"), shadow = At("hat_5_shadow"), coin = At("coin"), tray = At("tray_1");
  TapItem("trousers");
  EXPECT_EQ(At("hat_5"), (Place{hat.first - 5, hat.second + 88}));
  EXPECT_EQ(At("hat_5_shadow"), (Place{shadow.first - 5, shadow.second + 88}));
  EXPECT_EQ(At("coin"), (Place{coin.first, coin.second + 12}));
  EXPECT_EQ(At("tray_1"), tray) << "it rests on something else";
  EXPECT_TRUE(ISpyGame.IsPicked("trousers"));
}

TEST_F(GravityTest, NothingDropsBeforeTheDropsAreArmed) {
  EnterWithHat(false);
  const Place hat = At("hat_5");
  TapItem("trousers");
  // The drops are registered here as well, so the missing Setup call alone keeps the hat in place.
  EXPECT_EQ(At("hat_5"), hat);
}

}  // namespace
}  // namespace modes
