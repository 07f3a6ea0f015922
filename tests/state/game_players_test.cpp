/*
 * Checks the player profiles: creating, choosing, deleting and applying them, and their way to
 * "players.xml" and back. The tests work on the globals gPlayers, gGameState and gGameGlobals.
 * SaveGameData copies the running game into the current profile, ApplyCurrentPlayer brings a
 * profile's game back, and StorePlayers writes the file. LoadPlayers has to come first, since
 * StorePlayers refuses to write for an object that has not read the file. SetCurrentUser and
 * DeleteUser count profiles from 0, while GetCurrent counts from 1.
 */
#include "state/game_players.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/game_state_fixture.h"
#include "tessel/base/persistence.h"

namespace state {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PlayersTest : public testing::GameStateFixture {
 protected:
  // Profiles read from a file that holds none, as at the first start.
  void StartWith(std::initializer_list<const char*> names) {
    // Loading comes first because StorePlayers returns false on an object that has not loaded.
    // Each CreateNew makes its profile current, so the last name given is the current one
    // afterwards.
    gPlayers.LoadPlayers();
    for (const char* name : names) gPlayers.CreateNew(name);
  }
  // What a later run reads back.
  static Players ReadBack() {
    // A separate object, so what it holds can only come from the file. Loading also applies the
    // stored current profile to gGameState, so the running game may change here.
    Players players;
    players.LoadPlayers();
    return players;
  }
  void WritePlayers(const tessel::Table& stored) const {
    WriteDocument("players.xml", tessel::persistence::store(stored));
  }
};

TEST_F(PlayersTest, ProfilesComeBackFromTheFileAsTheyWereStored) {
  StartWith({"Ann"});
  gPlayers.SetCurrentSettings({.music = 0.3, .custom_cursor = false});
  gGameState.Set("HallPass", true);
  gGameState.Set(kLightInventory, std::vector<std::string>{"valve", "ticket"});
  gGameState.Set("ispy_hint_used", true);
  // Must come before the next CreateNew, which starts a new game in gGameState and would lose
  // Ann's progress.
  gPlayers.SaveGameData();
  // The name holds characters that are markup in XML, so it only survives if storing escapes them.
  gPlayers.CreateNew("Bob & <Co>");
  gPlayers.SetCurrentUser(0);
  ASSERT_TRUE(gPlayers.StorePlayers());

  const Players read = ReadBack();
  ASSERT_EQ(read.GetNumUsers(), 2);
  // SetCurrentUser(0) above chose Ann by a position counted from 0; GetCurrent gives the same
  // profile as 1.
  EXPECT_EQ(read.GetCurrent(), 1);
  EXPECT_THAT(read.Names(), ElementsAre("Ann", "Bob & <Co>"));
  for (int i = 0; i < 2; ++i) {
    const PlayerRecord& stored = gPlayers.Desc()[i];
    const PlayerRecord& back = read.Desc()[i];
    EXPECT_EQ(ToTable(back), ToTable(stored)) << stored.name;
  }
  EXPECT_EQ(read.Desc()[0].settings.custom_cursor, false);
  EXPECT_EQ(read.Desc()[0].data.Get("ispy_hint_used"), tessel::Value(true));
  // Reading applied Ann's game.
  EXPECT_TRUE(gGameState.Get<bool>("HallPass"));
}

TEST_F(PlayersTest, ANewProfileStartsANewGameWithTheSettingsInForce) {
  gGameGlobals["options"].MakeTable().Set("custom_cursor", false);
  gPlayers.LoadPlayers();
  gGameState.Set("SceneName", "hall");
  gGameState.Set("HallPass", true);
  // The flags are set first so that the checks below prove their removal, both from the new
  // profile's data and from the running game.
  for (const char* flag : kPlayThroughFlags) gGameState.Set(flag, true);

  gPlayers.CreateNew("Ann");
  EXPECT_EQ(gPlayers.GetCurrent(), 1);
  const PlayerRecord& ann = gPlayers.Desc()[0];
  EXPECT_DOUBLE_EQ(ann.settings.music, 0.75);  // the guest settings on a device
  EXPECT_EQ(ann.settings.custom_cursor, false);
  EXPECT_EQ(ann.settings.locale, "en");
  EXPECT_EQ(ann.data.Get("SceneName").AsString(), "");
  EXPECT_FALSE(ann.data.Get("HallPass").AsBool());
  for (const char* flag : kPlayThroughFlags) {
    EXPECT_FALSE(ann.data.Has(flag)) << flag;
    EXPECT_FALSE(gGameState.Has(flag)) << flag;
  }

  gPlayers.SetCurrentSettings({.music = 0.3});
  gPlayers.CreateNew("Bob");
  EXPECT_DOUBLE_EQ(gPlayers.Desc()[1].settings.music, 0.3);  // taken from Ann, who was current
  EXPECT_EQ(gPlayers.GetCurrentUserName(), "Bob");
}

TEST_F(PlayersTest, ApplyingAProfileDropsTheFlagsOfAnotherPlayThrough) {
  StartWith({"Ann", "Bob"});
  // Bob was created last and is therefore current, so SaveGameData puts this flag into his data.
  gGameState.Set("coins_hint_used", false);  // Bob's own
  gPlayers.SaveGameData();
  gPlayers.SetCurrentUser(0);
  gPlayers.ApplyCurrentPlayer();
  gGameState.Set("skip_minigame", true);
  gGameState.Set("illusionists_studio_hint_used", true);
  gPlayers.SaveGameData();

  gPlayers.SetCurrentUser(1);
  gPlayers.ApplyCurrentPlayer();
  // Bob's data does not mention Ann's two flags, so applying it has to remove them, not just write
  // over what it holds. His own flag is false but present, and must stay so.
  EXPECT_FALSE(gGameState.Has("skip_minigame"));
  EXPECT_FALSE(gGameState.Has("illusionists_studio_hint_used"));
  EXPECT_EQ(gGameState.Lookup("coins_hint_used"), tessel::Value(false));

  gPlayers.SetCurrentUser(0);
  gPlayers.ApplyCurrentPlayer();
  EXPECT_TRUE(gGameState.Get<bool>("skip_minigame"));
}

TEST_F(PlayersTest, DeletingAProfileMakesTheOneBeforeItCurrent) {
  struct Case {
    int deleted;
    int current;
    const char* name;
  };
  // Cid, at position 3, is current before each deletion. Deleting index 0 leaves nothing before
  // it, so the new first profile, Bob, becomes current at 1; deleting index 1 gives Ann at 1;
  // deleting index 2 gives Bob at 2.
  for (const Case& c : {Case{0, 1, "Bob"}, Case{1, 1, "Ann"}, Case{2, 2, "Bob"}}) {
    // gPlayers outlives the loop round, so it is replaced to start each case from three fresh
    // profiles.
    gPlayers = Players{};
    StartWith({"Ann", "Bob", "Cid"});
    gPlayers.DeleteUser(c.deleted);
    EXPECT_EQ(gPlayers.GetNumUsers(), 2) << c.deleted;
    EXPECT_EQ(gPlayers.GetCurrent(), c.current) << c.deleted;
    EXPECT_EQ(gPlayers.GetCurrentUserName(), c.name) << c.deleted;
  }
}

TEST_F(PlayersTest, DeletingTheOnlyProfileIsStoredAndStaysDeleted) {
  StartWith({"Ann"});
  ASSERT_TRUE(gPlayers.StorePlayers());
  gPlayers.DeleteUser(0);
  EXPECT_EQ(gPlayers.GetCurrent(), 0);
  EXPECT_EQ(gPlayers.GetCurrentUserName(), "");
  // An empty list has to be written too; if storing skipped it, Ann would come back from the file
  // stored earlier.
  ASSERT_TRUE(gPlayers.StorePlayers());  // on exit

  const Players read = ReadBack();
  EXPECT_EQ(read.GetNumUsers(), 0);
  EXPECT_FALSE(read.HasCurrent());
}

TEST_F(PlayersTest, ProfilesThatWereNeverReadAreNeverStored) {
  StartWith({"Ann", "Bob"});
  ASSERT_TRUE(gPlayers.StorePlayers());
  const std::string stored = ReadDocument("players.xml");

  // LoadPlayers is not called on this object, so it knows nothing of Ann and Bob. Storing it would
  // replace both with Cid alone, which is why StorePlayers must refuse.
  gPlayers = Players{};  // a new run, suspended during the splash screens
  gPlayers.CreateNew("Cid");
  EXPECT_FALSE(gPlayers.StorePlayers());
  EXPECT_EQ(ReadDocument("players.xml"), stored);
}

TEST_F(PlayersTest, AFileThatCannotBeDecodedIsSetAsideAndNeverOverwritten) {
  // The text breaks off inside the first key, like a file whose writing was interrupted.
  const std::string damaged = "<?xml version=\"1.0\"?>\n<table>\n\t<element>\n\t\t<key type=\"string\">De";
  WriteDocument("players.xml", damaged);
  gPlayers.LoadPlayers();
  EXPECT_EQ(gPlayers.GetNumUsers(), 0);
  EXPECT_THAT(log.lines(), Contains(HasSubstr("players.xml.damaged-1")));

  gPlayers.CreateNew("Ann");
  ASSERT_TRUE(gPlayers.StorePlayers());
  // The damaged text is kept byte for byte under the new name, which frees "players.xml" for the
  // new profiles.
  EXPECT_EQ(ReadDocument("players.xml.damaged-1"), damaged);
  EXPECT_EQ(ReadBack().GetCurrentUserName(), "Ann");
}

TEST_F(PlayersTest, AFileThatCannotBeReadKeepsTheRunFromStoringProfiles) {
  // A directory under that name exists but cannot be read as a file, unlike a missing file, which
  // counts as a first start. Its contents are unknown, so this run must not write over it.
  std::filesystem::create_directory(Document("players.xml"));  // something in the way of the file
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  EXPECT_FALSE(gPlayers.StorePlayers());
  EXPECT_TRUE(std::filesystem::is_directory(Document("players.xml")));
  EXPECT_THAT(log.lines(), Contains(HasSubstr("the profiles are not stored in this run")));

  std::filesystem::remove(Document("players.xml"));
  WriteDocument("players.xml", "");  // an empty file is no profiles, as at the first start
  // A new object stands for the next run, so the refusal of the last one is not carried along.
  gPlayers = Players{};
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  EXPECT_TRUE(gPlayers.StorePlayers());
}

TEST_F(PlayersTest, StoredValuesOfTheWrongKindOrOutOfRangeTakeTheirDefaults) {
  // "loud" is of the wrong kind for a volume and 1.5 is out of range; both end as 0.75 below.
  const tessel::Table settings{{"music", "loud"}, {"sfx", 1.5}, {"fullscreen", "yes"}, {"locale", 3}};
  // UtilityRoomPass is the one good value here and must survive the repair of the others. In the
  // first inventory only the 7 is dropped, leaving "valve" and "rope", while the second is no list
  // at all and becomes empty.
  const tessel::Table data{{"GameMode", 3},
                           {"SpoorCount", -2},
                           {"GameplayTime", "long"},
                           {"SceneName", tessel::Table{}},
                           {"HallPass", 1},
                           {"skip_minigame", "no"},
                           {kLightInventory, tessel::Table{{1, "valve"}, {2, 7}, {3, "rope"}}},
                           {kDarkInventory, "lamp"},
                           {"UtilityRoomPass", true}};
  WritePlayers(
      {{"Desc", tessel::Table{{1, tessel::Table{{"name", 12}, {"settings", settings}, {"data", data}}}}},
       {"CurrentPlayer", 1}});
  gPlayers.LoadPlayers();

  ASSERT_EQ(gPlayers.GetNumUsers(), 1);
  const PlayerRecord& player = gPlayers.Desc()[0];
  EXPECT_EQ(player.name, kDefaultPlayerName);
  EXPECT_DOUBLE_EQ(player.settings.music, 0.75);
  EXPECT_DOUBLE_EQ(player.settings.sfx, 0.75);
  // A bad value becomes "not set", not false, so no choice is made up for the player.
  EXPECT_EQ(player.settings.fullscreen, std::nullopt);
  EXPECT_EQ(player.settings.locale, "");
  // Applied over the new-game defaults.
  EXPECT_EQ(gGameState.Mode(), GameMode::UNDEFINED);
  EXPECT_EQ(gGameState.Get<int>("SpoorCount"), 0);
  EXPECT_EQ(gGameState.Get<double>("GameplayTime"), 0);
  EXPECT_EQ(gGameState.Lookup("SceneName"), tessel::Value(""));
  EXPECT_EQ(gGameState.Lookup("HallPass"), tessel::Value(false));
  // This flag is not among the new-game defaults, so a bad value leaves it absent, whereas
  // HallPass falls back to false.
  EXPECT_FALSE(gGameState.Has("skip_minigame"));
  EXPECT_THAT(gGameState.Get<std::vector<std::string>>(kLightInventory), ElementsAre("valve", "rope"));
  EXPECT_THAT(gGameState.Get<std::vector<std::string>>(kDarkInventory), IsEmpty());
  EXPECT_TRUE(gGameState.Get<bool>("UtilityRoomPass"));
  EXPECT_GE(log.lines().size(), 11u);  // every repair is reported
}

TEST_F(PlayersTest, AListTooLongOrACurrentPositionOutsideItIsCutBack) {
  tessel::Table list;
  for (int i = 1; i <= 7; ++i) list.Append(tessel::Table{{"name", fmt::format("P{}", i)}});
  // Entry 3 is dropped before the list is cut to five: P1, P2, P4, P5, P6, P7 remain and P7 goes.
  // Cutting first would have left only four profiles.
  list.Set(3, "not a profile");
  // 6 lies past the five kept profiles, -3 below the list, and 1.5 is not a whole position. Each
  // ends as -1, which differs from the 0 seen after the only profile is deleted.
  for (const double current : {6.0, -3.0, 1.5}) {
    WritePlayers({{"Desc", list}, {"CurrentPlayer", current}});
    gPlayers = Players{};
    gPlayers.LoadPlayers();
    EXPECT_THAT(gPlayers.Names(), ElementsAre("P1", "P2", "P4", "P5", "P6")) << current;
    EXPECT_EQ(gPlayers.GetCurrent(), -1) << current;
  }
}

TEST_F(PlayersTest, ANewNameIsTestedAgainstEveryProfileAndARenameAgainstTheOthers) {
  StartWith({"Ann", "Bob"});
  EXPECT_TRUE(gPlayers.IsNameInUse("Bob"));  // Bob is current
  EXPECT_TRUE(gPlayers.IsNameInUse("Ann"));
  EXPECT_FALSE(gPlayers.IsNameInUse("ann"));
  // The second argument is the position, counted from 0, of the profile being renamed; it is left
  // out of the search, so Bob may keep his own name but not take Ann's.
  EXPECT_FALSE(gPlayers.IsNameInUse("Bob", 1));
  EXPECT_TRUE(gPlayers.IsNameInUse("Ann", 1));
}

TEST_F(PlayersTest, TheGuestSettingsAreSilentOffADeviceAndLiveInMemoryOnly) {
  engine::SetOnDevice(false);
  InstallProfiles({});
  gPlayers.LoadPlayers();
  tessel::InitAudio();
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  // No profile is current, so this changes the guest settings, which are heard after the next
  // InitAudio but must not reach the file.
  gPlayers.SetCurrentSettings({.music = 0.6});
  tessel::InitAudio();
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6);
  ASSERT_TRUE(gPlayers.StorePlayers());
  EXPECT_THAT(ReadDocument("players.xml"), Not(HasSubstr("0.6")));
  // The flag is global, and other tests count on the on-device guest volume of 0.75.
  engine::SetOnDevice(true);
}

TEST_F(PlayersTest, TheProfilesSettingsComeIntoForce) {
  InstallProfiles({.desktop = true});
  StartWith({"Ann"});
  gPlayers.SetCurrentSettings({.music = 0.2, .sfx = 0.4, .custom_cursor = false, .fullscreen = false});
  gPlayers.SetPlayerSettings();
  const tessel::Table& options = gGameGlobals.Get("options").AsTable();
  EXPECT_DOUBLE_EQ(options.Get("music").AsNumber(), 0.2);
  EXPECT_DOUBLE_EQ(options.Get("sfx").AsNumber(), 0.4);
  EXPECT_EQ(options.Get("custom_cursor"), tessel::Value(false));
  EXPECT_EQ(options.Get("fullscreen"), tessel::Value(false));
  // The settings passed in above name no language, yet the one in force must still end up in the
  // options.
  EXPECT_EQ(options.Get("locale"), tessel::Value("en"));
  EXPECT_FLOAT_EQ(MusicVolume(), 0.2);
  EXPECT_FLOAT_EQ(EffectVolume(), 0.4);
  EXPECT_EQ(labelRefreshes, 0);  // the language in force: nothing reloads
  EXPECT_THAT(scenesGoneTo, IsEmpty());
}

TEST_F(PlayersTest, AProfileOfAnotherLanguageSwitchesItAndReloadsTheScene) {
  // A new profile takes the language in force, so Hans gets "de". Going back to "en" afterwards
  // creates the mismatch that SetPlayerSettings has to resolve.
  tessel::Localization = "de";
  StartWith({"Hans"});
  tessel::Localization = "en";
  tessel::gSceneName = "menu";
  gPlayers.SetPlayerSettings();
  EXPECT_EQ(tessel::Localization, "de");
  EXPECT_EQ(tessel::gSDK::CurrentLanguage, 2);
  EXPECT_EQ(labelRefreshes, 1);
  EXPECT_THAT(scenesGoneTo, ElementsAre("menu"));
  EXPECT_EQ(ReadBack().GetCurrentUserName(), "Hans");  // stored before the reload

  // The languages now agree, so nothing is reloaded. Without that check the menu would reload
  // itself without end, since each reload applies the profile again.
  gPlayers.SetPlayerSettings();  // the reloaded menu applies it again
  EXPECT_EQ(labelRefreshes, 1);
  EXPECT_THAT(scenesGoneTo, ElementsAre("menu"));
}

}  // namespace
}  // namespace state
