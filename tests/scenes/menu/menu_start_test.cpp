/*
 * Follows the play ticket from the menu into the story and checks which scene is entered. Play
 * asks for a name when there is no player, then for a mode when the player has none, and otherwise
 * goes straight on. Touch and Type act for the player, PlaySeconds lets the dialogs and the scene
 * change finish, and Entered() lists the scenes reached. Players and game state are globals, so a
 * test that imitates a restart has to reset them itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/game_players.h"
#include "state/game_state.h"
#include "support/menu_fixture.h"

namespace scenes::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MenuStart = MenuTest;

// The name holds markup characters on purpose: it must come back unchanged from the screen and
// from the stored file.
TEST_F(MenuStart, AFirstStartAsksForANameThenAModeThenPlaysTheStoryFromItsStart) {
  EnterMenu();
  EXPECT_FALSE(Shown("welcome"));
  EXPECT_EQ(Text("playername"), "");

  Touch("line_5");  // the second ticket: play
  ASSERT_TRUE(Shown("entername_dialog"));
  Type("Vera <&>");
  Touch("enterok");
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Vera <&>");
  EXPECT_TRUE(Shown("welcome"));
  EXPECT_EQ(Text("playername"), "Vera <&>");
  PlaySeconds(1);
  ASSERT_TRUE(Shown("gamemode_dialog"));
  Touch("regular_button");
  PlaySeconds(3);
  EXPECT_THAT(Entered(), ElementsAre("heavy_rain"));
  EXPECT_EQ(state::gGameState.Get<int>("GameMode"), 1);
  // The first scene's save stored the new player with the scene.
  state::gPlayers = state::Players{};
  // The list was just emptied, so the name and scene checked next can only come from what was
  // saved.
  state::gPlayers.LoadPlayers();
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Vera <&>");
  EXPECT_EQ(state::gPlayers.Desc()[0].data.Get("SceneName").AsString(), "heavy_rain");
}

TEST_F(MenuStart, ABuildWithoutAKeyboardNamesTheNewPlayerByNumber) {
  // The configuration is written before EnterMenu, so the menu is entered with the keyboard
  // already switched off.
  WriteConfiguration(R"({"desktop": true, "keyboard": false,
    "font": {"serifRoman": "Serif", "serifBold": "SerifBold", "serifItalic": "SerifItalic", "script": "Script",
             "sansserifRoman": "Sans"}})");
  EnterMenu();
  Touch("line_5");
  EXPECT_FALSE(Shown("entername_dialog"));
  EXPECT_THAT(state::gPlayers.Names(), ElementsAre("1"));
  EXPECT_EQ(Text("playername"), "1");
  PlaySeconds(1);
  EXPECT_TRUE(Shown("gamemode_dialog"));
}

TEST_F(MenuStart, APlayerWithAModeContinuesWhereTheGameWasLeft) {
  struct Case {
    std::string scene;
    bool finished;
    std::string arrival;
  };
  // An empty scene name stands for a player who has not reached a scene yet, and play then starts
  // at heavy_rain.
  for (const Case& c : std::vector<Case>{{"ticket_wagon", false, "ticket_wagon"},
                                         {"", false, "heavy_rain"},
                                         {"equilibrium", true, "equilibrium"}}) {
    SCOPED_TRACE(c.arrival);
    StoreProfiles({{"Vera", c.scene}});
    // A finished game has to be in the stored profile, so it is loaded, marked and saved, and the
    // list is emptied again before the menu is entered.
    if (c.finished) {
      state::gPlayers.LoadPlayers();
      state::gGameState.Set("GamePass", true);
      state::gPlayers.SaveGameData();
      state::gPlayers = state::Players{};
    }
    Entered().clear();
    EnterMenu();
    Touch("line_5");
    EXPECT_FALSE(Shown("gamemode_dialog"));
    PlaySeconds(3);
    EXPECT_THAT(Entered(), ElementsAre(c.arrival));
    // Holds for the finished case too: continuing clears the mark that was saved above.
    EXPECT_FALSE(state::gGameState.Get<bool>("GamePass"));
    // The cases share one fixture, so the file and both globals are reset, or the next case would
    // start with this one's player.
    std::filesystem::remove(files.documents() / "players.xml");
    state::gPlayers = state::Players{};
    state::gGameState = state::GameState{};
  }
}

TEST_F(MenuStart, CancellingTheNameOrClosingTheModeDialogStaysInTheMenu) {
  EnterMenu();
  Touch("line_5");
  Touch("entercancel");
  EXPECT_EQ(state::gPlayers.GetNumUsers(), 0);
  EXPECT_FALSE(Shown("entername_dialog"));

  Touch("line_5");
  Type("Vera");
  Touch("enterok");
  PlaySeconds(1);
  Touch("close_button");
  PlaySeconds(1);
  EXPECT_FALSE(Shown("gamemode_dialog"));
  // 0 means that no mode is chosen; regular is 1 and expert 2. Vera is kept all the same, so the
  // next play asks only for the mode.
  EXPECT_EQ(state::gGameState.Get<int>("GameMode"), 0);
  EXPECT_THAT(state::gPlayers.Names(), ElementsAre("Vera"));
  PlaySeconds(2);
  EXPECT_THAT(Entered(), IsEmpty());
  // Play again asks for the mode once more.
  Touch("line_5");
  PlaySeconds(1);
  EXPECT_TRUE(Shown("gamemode_dialog"));
  Touch("expert_button");
  PlaySeconds(3);
  EXPECT_THAT(Entered(), ElementsAre("heavy_rain"));
  EXPECT_EQ(state::gGameState.Get<int>("GameMode"), 2);
}

}  // namespace
}  // namespace scenes::testing
