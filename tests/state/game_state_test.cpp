/*
 * Checks the record of the running game held by gGameState: its defaults, the game mode, the play
 * time, and the way to text and back. InitGameData resets the keys that a new game defines and
 * leaves the others as they are, so a flag added by a scene stays until something else removes it.
 * The tests share the global gGameState through the fixture.
 */
#include "state/game_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_state_fixture.h"
#include "tessel/base/globals.h"

namespace state {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GameStateTest = testing::GameStateFixture;

TEST_F(GameStateTest, ANewGameHasItsDefaultsAndLeavesTheFlagsThatScenesAdd) {
  gGameState.Set("SceneName", "hall");
  gGameState.Set("HallPass", true);
  gGameState.Set("GameMode", GameMode::EXPERT);
  gGameState.Set(kLightInventory, std::vector<std::string>{"valve"});
  gGameState.Set("skip_minigame", true);

  gGameState.InitGameData();

  // Has is checked as well as Get, because Get also reads an absent key as false and could not
  // tell a default from a missing one.
  for (const char* flag : kPassFlags) {
    EXPECT_TRUE(gGameState.Has(flag)) << flag;
    EXPECT_FALSE(gGameState.Get<bool>(flag)) << flag;
  }
  EXPECT_EQ(gGameState.Get<std::string>("SceneName"), "");
  EXPECT_EQ(gGameState.Mode(), GameMode::UNDEFINED);
  EXPECT_THAT(gGameState.Get<std::vector<std::string>>(kLightInventory), IsEmpty());
  EXPECT_THAT(gGameState.Get<std::vector<std::string>>(kDarkInventory), IsEmpty());
  EXPECT_TRUE(gGameState.Get<bool>("skip_minigame"));
  // A key that no one has set is absent and reads as false.
  EXPECT_FALSE(gGameState.Has("ispy_hint_used"));
  EXPECT_TRUE(gGameState.Lookup("ispy_hint_used").IsNil());
  EXPECT_FALSE(gGameState.Get<bool>("ispy_hint_used"));
}

TEST_F(GameStateTest, AStoredModeOutsideTheKnownOnesReadsAsUndefined) {
  // SetValue stores the bare number, as a file might hold it. 7 matches no mode, while 2 is
  // EXPERT.
  gGameState.SetValue("GameMode", 7);
  EXPECT_EQ(gGameState.Mode(), GameMode::UNDEFINED);
  gGameState.SetValue("GameMode", 2);
  EXPECT_EQ(gGameState.Mode(), gGameModes::EXPERT);
}

TEST_F(GameStateTest, ThePlayTimeGrowsEveryFramePausedOrNotAndPrintsAsHoursMinutesSeconds) {
  tessel::gDeltaTime = 1800;
  gGameState.UpdateTimer();
  tessel::gGamePaused = true;
  tessel::gDeltaTime = 1925.5;
  gGameState.UpdateTimer();
  tessel::gGamePaused = false;
  // 1800 + 1925.5 = 3725.5, so the paused frame counted in full. Printed, that is 1 hour, 2
  // minutes and 5 seconds, with the half second cut off, not rounded.
  EXPECT_DOUBLE_EQ(gGameState.Get<double>("GameplayTime"), 3725.5);

  gGameState.DebugTimer();
  EXPECT_THAT(log.lines(), ElementsAre("Gameplay time: 01:02:05"));
  EXPECT_EQ(FormatPlayTime(0.99), "00:00:00");
  // The hours do not wrap into days and may take more than two digits.
  EXPECT_EQ(FormatPlayTime(100 * 3600 + 59), "100:00:59");
}

TEST_F(GameStateTest, TheRecordAsTextComesBackWhole) {
  gGameState.Set("SceneName", "fountain_ab");
  gGameState.Set("SpoorCount", 12);
  gGameState.Set("CeilPass", true);
  gGameState.Set(kDarkInventory, std::vector<std::string>{"rope", "key & lock"});
  const std::string text = gGameState.Save();

  // A separate object, so equal records prove that the text alone carries everything, including
  // the "&" in an item's name.
  GameState loaded;
  loaded.Load(text);
  EXPECT_EQ(loaded.Record(), gGameState.Record());
  loaded.Load("");
  EXPECT_EQ(loaded.Record(), gGameState.Record());
}

}  // namespace
}  // namespace state
