#include "interface/game_messages.h"

#include <gtest/gtest.h>

#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/base/globals.h"

namespace ui {
namespace {

using GameMessages = testing::UiTest;

TEST_F(GameMessages, QuitLeavesForTheMenuThroughTheSceneChangeButNotFromTheMenu) {
  BuildRootWindow();
  tessel::gSceneName = "menu";
  PostGameMessage("quit");
  RunSeconds(2);
  EXPECT_TRUE(state::gNextScene.empty());

  tessel::gSceneName = "hall";
  PostGameMessage("quit");
  EXPECT_TRUE(state::gNextScene.empty()) << "the outro covers the scene first";
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "menu");
}

}  // namespace
}  // namespace ui
