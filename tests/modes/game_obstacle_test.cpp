#include "modes/game_obstacle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "interface/interface_prompting.h"
#include "modes/game_quest.h"
#include "support/workshop_fixture.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace modes {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bush in front of the coin; on touch builds the quest items' prompt also speaks of it.
class ObstacleTest : public testing::WorkshopTest {
 protected:
  void EnterWithBush() {
    tessel::gSDK::StringTable["prompt_bush"] = {"Something glints behind the leaves."};
    Enter({.init = [] {
      gObstacle.Init();
      gObstacle.AddItems({"bush_1"});
      gQuest.Init();
      gQuest.Setup({.onPrompting = [](std::string_view item) {
        return item == "bush_1" ? std::string("bush") : std::string();
      }});
    }});
  }
  static float Alpha() { return tessel::GetAlpha("bush_1"); }
};

TEST_F(ObstacleTest, OnDesktopTheBushFadesWhileThePointerIsOverItAndTurnsBackWhenItLeaves) {
  EnterWithBush();
  HoverItem("bush_1");
  PlaySeconds(0.2);
  EXPECT_NEAR(Alpha(), 1 - 0.2 * 1.7, 1e-3);
  PlaySeconds(0.3);
  EXPECT_FLOAT_EQ(Alpha(), 0.2f);
  EXPECT_EQ(gObstacle.Find("bush_1")->dir, 0) << "still once there";

  HoverItem("bush_1");
  Hover(10, 10);  // leaves
  PlaySeconds(0.1);
  HoverItem("bush_1");  // back in before it is opaque: it turns from where it got
  PlaySeconds(0.05);
  EXPECT_NEAR(Alpha(), 0.2 + 0.1 * 1.7 - 0.05 * 1.7, 1e-3);

  // A click passes through to what lies behind.
  TapItem("coin");
  EXPECT_THAT(clicks, ElementsAre("bush_1", "coin", "background"));
}

TEST_F(ObstacleTest, OnTouchBuildsATapFadesTheBushForAWhileAndTapsMeanwhilePassThrough) {
  UseTouchConfiguration();
  EnterWithBush();
  TapItem("coin");
  EXPECT_EQ(tessel::GetProperty("prompting_message", "text").AsString(),
            "Something glints behind the leaves.");
  EXPECT_THAT(clicks, IsEmpty()) << "the tap is used up";
  PlaySeconds(0.6);
  EXPECT_FLOAT_EQ(Alpha(), 0.3f);

  TapItem("coin");
  EXPECT_THAT(clicks, ElementsAre("bush_1", "coin", "background"));
  PlaySeconds(3);  // back up 3.5 s after the first tap
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_FALSE(gObstacle.Find("bush_1")->enable);

  clicks.clear();
  TapItem("coin");
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_TRUE(gObstacle.Find("bush_1")->enable);
}

}  // namespace
}  // namespace modes
