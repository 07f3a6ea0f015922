/*
 * Checks how Players shows the profiles in the dialog. The fixture builds the dialog's items under
 * the names that Players looks up, then a test calls UpdatePlayerChoices with a position counted
 * from 0, a count and the names, or SetPlayerChoices, which takes them from the profiles held.
 * Results are read back from the items themselves: which are visible, which radio button is on,
 * and what text a row shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "state/game_players.h"
#include "support/game_window_fixture.h"
#include "tessel/display/button.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"

namespace state {
namespace {

// The menu's profile dialog: its four buttons and five rows, each row a window with a radio button and
// a name.
class PlayerChoicesTest : public tessel::testing::GameWindowFixture {
 protected:
  PlayerChoicesTest() {
    // The pictures are registered before the radio buttons that use them are built. The buttons
    // name the same files without the extension.
    for (const char* path : {"ui/off.png", "ui/on.png", "ui/off_pressed.png", "ui/on_pressed.png"}) {
      AddPicture(path, 40, 40);
    }
    std::vector<std::unique_ptr<engine::DisplayObject>> dialog;
    for (const char* button : {"newplayer", "delete", "chooseok", "editname"}) {
      dialog.push_back(Item(button, 0, 0, 10, 10));
    }
    for (int i = 0; i < kMaxProfiles; ++i) {
      // Row, radio button and name share the index i, counted from 0, and Players finds them by
      // these names, so both sides have to change together.
      dialog.push_back(
          Window("button" + std::to_string(i),
                 tessel::testing::Children(
                     tessel::Button({.name = "player_button_" + std::to_string(i),
                                     .type = tessel::kRadio,
                                     .graphics = {"ui/off", "ui/on", "ui/off_pressed", "ui/on_pressed"}}),
                     tessel::Text({.name = "player_name_" + std::to_string(i)}))));
    }
    Build({.children = std::move(dialog)});
  }

  // Reads the visibility of the row windows, not of the button and name inside them.
  static std::vector<bool> Rows() {
    std::vector<bool> shown(kMaxProfiles);
    for (int i = 0; i < kMaxProfiles; ++i) shown[i] = tessel::GetVisible("button" + std::to_string(i));
    return shown;
  }
  static std::vector<bool> Toggles() {
    std::vector<bool> on(kMaxProfiles);
    for (int i = 0; i < kMaxProfiles; ++i)
      on[i] = tessel::GetButtonToggleState("player_button_" + std::to_string(i));
    return on;
  }
};

TEST_F(PlayerChoicesTest, FiveProfilesFillTheRowsAndLeaveNoRoomForANewOne) {
  Players::UpdatePlayerChoices(3, 5, {"Ann", "Bob", "Cid", "Dee", "Eve"});
  EXPECT_FALSE(tessel::GetVisible("newplayer"));
  for (const char* button : {"delete", "chooseok", "editname"}) EXPECT_TRUE(tessel::GetVisible(button));
  EXPECT_THAT(Rows(), ::testing::Each(true));
  // Position 3 is the fourth row, Dee's, and no other radio button may be on.
  EXPECT_THAT(Toggles(), ::testing::ElementsAre(false, false, false, true, false));
  EXPECT_EQ(tessel::GetProperty("player_name_4", "text"), tessel::Value("Eve"));
}

TEST_F(PlayerChoicesTest, WithoutProfilesOnlyANewOneCanBeMade) {
  // With a count of 0 the position 0 points at no profile, so each row must be hidden.
  Players::UpdatePlayerChoices(0, 0, {});
  EXPECT_TRUE(tessel::GetVisible("newplayer"));
  for (const char* button : {"delete", "chooseok", "editname"}) EXPECT_FALSE(tessel::GetVisible(button));
  EXPECT_THAT(Rows(), ::testing::Each(false));
}

TEST_F(PlayerChoicesTest, TheHeldProfilesShowWithTheCurrentOneSelected) {
  Players players;
  players.CreateNew("Ann");
  players.CreateNew("Bob");
  players.SetCurrentUser(0);
  // Fills all five rows and selects the last one, so SetPlayerChoices has to hide rows 2 to 4 and
  // move the selection to row 0; on a fresh dialog, leftovers would go unnoticed.
  Players::UpdatePlayerChoices(4, 5, {"A", "B", "C", "D", "E"});  // the dialog as it was
  players.SetPlayerChoices();
  EXPECT_THAT(Rows(), ::testing::ElementsAre(true, true, false, false, false));
  EXPECT_TRUE(tessel::GetButtonToggleState("player_button_0"));
  EXPECT_FALSE(tessel::GetButtonToggleState("player_button_1"));
  EXPECT_EQ(tessel::GetProperty("player_name_1", "text"), tessel::Value("Bob"));
}

}  // namespace
}  // namespace state
