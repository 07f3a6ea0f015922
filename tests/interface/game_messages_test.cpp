/*
 * Checks the quit message in the menu and in another scene: only outside the menu does it write
 * players.xml, lock clicks and, once the outro has run, name the menu as the next scene.
 */
#include "interface/game_messages.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interface/input_locks.h"
#include "state/game_players.h"
#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/base/globals.h"

namespace ui {
namespace {

using GameMessagesTest = testing::UiTest;

TEST_F(GameMessagesTest, QuitStoresTheProfilesAndLeavesAnySceneButTheMenuForTheMenu) {
  BuildRootWindow();
  state::gPlayers.LoadPlayers();
  tessel::gSceneName = "menu";
  PostGameMessage("quit");
  EXPECT_FALSE(gClickListenLock);  // no outro
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "");

  EXPECT_FALSE(std::filesystem::exists(files.documents() / "players.xml"));

  tessel::gSceneName = "hall";
  PostGameMessage("quit");
  EXPECT_TRUE(std::filesystem::exists(files.documents() / "players.xml"));
  EXPECT_TRUE(gClickListenLock);
  RunSeconds(2);
  EXPECT_EQ(state::gNextScene, "menu");
  // The players are global, so the loaded ones must not remain for later tests.
  state::gPlayers = state::Players{};
}

}  // namespace
}  // namespace ui
