/*
 * Drives the menu's profile dialogs by touch and checks what they leave behind in the shared
 * player list and game state. Each test stores its profiles before entering the menu, opens the
 * list through "line_4" and lets a second play before touching anything in it. The checks then
 * compare the stored names and the current player with what the menu shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/game_players.h"
#include "state/game_state.h"
#include "support/menu_fixture.h"
#include "tessel/display/button.h"

namespace scenes::testing {
namespace {

using ::testing::ElementsAre;

using ProfileDialogs = MenuTest;

TEST_F(ProfileDialogs, ARowTouchedWhileTheListFadesOutLeavesTheChosenPlayerAndTheOthersProgressAlone) {
  StoreProfiles({{"Ann", "hall"}, {"Bob", "fountain"}});
  EnterMenu();
  Touch("line_4");  // the first ticket: who is playing
  PlaySeconds(1);
  Touch("player_button_0");
  Touch("chooseok");
  // The choice counts from the touch itself, before any of the fade has played.
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Ann");
  // Bob's row is still under the pointer while the list fades out.
  PlaySeconds(0.3);
  // The row must still be showing here, or the touches below would no longer try the fade at all.
  ASSERT_TRUE(Shown("player_button_1"));
  Touch("player_button_1");
  Touch("editname");
  PlaySeconds(1);
  EXPECT_FALSE(Shown("chooseplayer_dialog"));
  EXPECT_FALSE(Shown("entername_dialog"));
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Ann");
  EXPECT_EQ(state::gGameState.Get<std::string>("SceneName"), "hall");
  // The next save writes Ann's game into Ann's profile, and Bob keeps his.
  state::gPlayers.SaveGameData();
  // Index 1 is Bob, the second profile stored; "hall" here would mean that Ann's running game had
  // been written over his.
  EXPECT_EQ(state::gPlayers.Desc()[1].data.Get("SceneName").AsString(), "fountain");
  EXPECT_EQ(Text("playername"), "Ann");
}

TEST_F(ProfileDialogs, PlayersAreCreatedRenamedAndDeletedThroughTheList) {
  StoreProfiles({{"Ann", "hall"}});
  EnterMenu();
  Touch("line_4");
  PlaySeconds(1);

  for (const char* name : {"Bob", "Cid"}) {
    Touch("newplayer");
    Type(name);
    Touch("enterok");
  }
  EXPECT_THAT(state::gPlayers.Names(), ElementsAre("Ann", "Bob", "Cid"));
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Cid");
  // Each new player becomes the current one, so after Ann at 0 and Bob at 1 it is Cid's row, 2,
  // that is pressed in.
  EXPECT_TRUE(tessel::GetButtonToggleState("player_button_2"));
  EXPECT_FALSE(Shown("button3"));

  // Another's name is refused over the field; the player's own is kept.
  Touch("editname");
  Type("Ann");
  Touch("enterok");
  EXPECT_TRUE(Shown("ok_dialog"));
  EXPECT_EQ(Text("option_ok_dialog_text"), "In use");
  EXPECT_TRUE(Shown("entername_dialog"));
  Touch("ok_button");
  Type("Cid");
  Touch("enterok");
  EXPECT_FALSE(Shown("entername_dialog"));
  EXPECT_THAT(state::gPlayers.Names(), ElementsAre("Ann", "Bob", "Cid"));

  // Deleting the middle row makes the one above it current.
  Touch("player_button_1");
  // Row 1 is Bob. Once he is gone Cid moves up from index 2 to 1, and the choice goes to Ann at 0.
  Touch("delete");
  EXPECT_TRUE(Shown("yesno_dialog"));
  Touch("yesname_button");
  EXPECT_THAT(state::gPlayers.Names(), ElementsAre("Ann", "Cid"));
  EXPECT_EQ(state::gPlayers.GetCurrentUserName(), "Ann");
  EXPECT_TRUE(tessel::GetButtonToggleState("player_button_0"));
  EXPECT_EQ(Text("playername"), "Ann");
}

TEST_F(ProfileDialogs, FiveProfilesOfferNoNewOneAndNoProfileOffersOnlyANewOne) {
  StoreProfiles({{"A", "hall"}, {"B", "hall"}, {"C", "hall"}, {"D", "hall"}, {"E", "hall"}});
  EnterMenu();
  Touch("line_4");
  PlaySeconds(1);
  EXPECT_FALSE(Shown("newplayer"));
  for (int i = 0; i < 5; ++i) {
    // No row is touched between passes, so each deletion must leave another player current for the
    // next one to act on.
    Touch("delete");
    Touch("yesname_button");
  }
  EXPECT_EQ(state::gPlayers.GetNumUsers(), 0);
  EXPECT_TRUE(Shown("newplayer"));
  for (const char* button : {"delete", "chooseok", "editname"}) EXPECT_FALSE(Shown(button)) << button;
  EXPECT_FALSE(Shown("welcome"));
  EXPECT_EQ(Text("playername"), "");
}

}  // namespace
}  // namespace scenes::testing
