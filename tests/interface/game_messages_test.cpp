#include "interface/game_messages.h"

#include <gtest/gtest.h>

#include "interface/input_locks.h"
#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/base/globals.h"

namespace ui {
namespace {

using GameMessagesTest = testing::UiTest;

TEST_F(GameMessagesTest, QuitLeavesAnySceneButTheMenuForTheMenu) {
  BuildRootWindow();
  tessel::gSceneName = "menu";
  PostGameMessage("quit");
  EXPECT_FALSE(gClickListenLock);  // no outro
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "");

  tessel::gSceneName = "hall";
  PostGameMessage("quit");
  EXPECT_TRUE(gClickListenLock);
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "menu");
}

}  // namespace
}  // namespace ui
