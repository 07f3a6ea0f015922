#include "state/game_saveload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/game_players.h"
#include "state/game_state.h"
#include "support/game_state_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/base/persistence.h"

namespace state {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

class SaveLoadTest : public testing::GameStateFixture {
 protected:
  // The steps of the scene switch that touch the game data: the unload stores the inventory and the
  // paw-print count, the new scene is entered and its world's inventory restored.
  void Leave() {
    PushInventory();
    gGameState.Set("SpoorCount", pawPrints);
  }
  void Enter(const std::string& scene, bool abandoned = false) {
    tessel::gSceneName = scene;
    gSceneAbandoned = abandoned;
    EnterScene(scene);
    PopInventory();
  }
  void SwitchTo(const std::string& scene, bool abandoned = false) {
    Leave();
    Enter(scene, abandoned);
  }

  // The game data of the current profile as "players.xml" holds it.
  tessel::Table StoredData() const {
    const tessel::Table players = tessel::persistence::load(ReadDocument("players.xml"));
    const int current = static_cast<int>(players.Get("CurrentPlayer").AsNumber());
    return players.Get("Desc").AsTable().Get(current).AsTable().Get("data").AsTable();
  }
};

TEST_F(SaveLoadTest, OnlyStoryScenesSaveTheGame) {
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  for (const char* scene : {"menu", "credits", "logos"}) {
    tessel::gSceneName = scene;
    SaveGame();
    EXPECT_EQ(gGameState.Get<std::string>("SceneName"), "") << scene;
    EXPECT_FALSE(std::filesystem::exists(Document("players.xml"))) << scene;
  }
  tessel::gSceneName = "hall";
  SaveGame();
  EXPECT_EQ(gGameState.Get<std::string>("SceneName"), "hall");
  EXPECT_EQ(StoredData().Get("SceneName").AsString(), "hall");
}

TEST_F(SaveLoadTest, WithoutACurrentProfileNothingIsWritten) {
  gPlayers.LoadPlayers();
  tessel::gSceneName = "hall";
  SaveGame();
  EXPECT_FALSE(std::filesystem::exists(Document("players.xml")));
}

TEST_F(SaveLoadTest, EachWorldKeepsItsOwnInventory) {
  Enter("hall");
  inventory = {"valve", "ticket"};
  SwitchTo("hall_ab", true);
  EXPECT_THAT(inventory, IsEmpty());
  inventory = {"rope"};
  SwitchTo("fortune_teller");
  EXPECT_THAT(inventory, ElementsAre("valve", "ticket"));
  EXPECT_THAT(gGameState.Get<Names>(kDarkInventory), ElementsAre("rope"));
}

TEST_F(SaveLoadTest, LoadingAGameRestoresTheProfilesProgressAndSettings) {
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  gGameState.Set("SpoorCount", 7);
  gGameState.Set(kLightInventory, Names{"umbrella"});
  gPlayers.SetCurrentSettings({.music = 0.25, .sfx = 0.5});
  tessel::gSceneName = "hall";
  SaveGame();
  gGameState.InitGameData();  // another profile's game was played meanwhile
  tessel::gSceneName = "menu";
  inventory = {"junk"};

  LoadGame();
  EXPECT_THAT(inventory, ElementsAre("umbrella"));
  EXPECT_EQ(pawPrints, 7);
  EXPECT_EQ(gGameState.Get<std::string>("SceneName"), "hall");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.25);
  EXPECT_FLOAT_EQ(EffectVolume(), 0.5);
  EXPECT_DOUBLE_EQ(gGameGlobals.Get("options").AsTable().Get("music").AsNumber(), 0.25);
}

TEST_F(SaveLoadTest, LoadingWithoutAProfileKeepsTheRecordAndStillRestoresFromIt) {
  gGameState.Set("SpoorCount", 3);
  gGameState.Set(kLightInventory, Names{"map"});
  const tessel::Table before = gGameState.Record();
  LoadGame();
  EXPECT_EQ(gGameState.Record(), before);
  EXPECT_EQ(pawPrints, 3);
  EXPECT_THAT(inventory, ElementsAre("map"));
}

TEST_F(SaveLoadTest, ReloadingASceneStartsFromWhatThePlayerCarriedIn) {
  gGameState.Set(kLightInventory, Names{"valve"});
  pawPrints = 4;
  gGameState.Set("SpoorCount", 4);
  Enter("hall");
  // Mid-scene: the valve is used up, a rope picked up, a paw print found.
  inventory = {"rope"};
  pawPrints = 5;

  SwitchTo("hall");
  EXPECT_THAT(inventory, ElementsAre("valve"));
  EXPECT_EQ(pawPrints, 4);
  inventory = {"valve", "lamp"};
  SwitchTo("hall");  // reloaded twice: still from the entry
  EXPECT_THAT(inventory, ElementsAre("valve"));

  // Leaving for good keeps what the visit gave, and the next visit starts from there.
  inventory = {"rope"};
  pawPrints = 5;
  SwitchTo("fountain");
  SwitchTo("hall");
  EXPECT_THAT(inventory, ElementsAre("rope"));
  EXPECT_EQ(gGameState.Get<int>("SpoorCount"), 5);
}

TEST_F(SaveLoadTest, AReloadAfterAnotherProfileWasAppliedKeepsThatProfilesInventory) {
  gPlayers.LoadPlayers();
  for (const char* name : {"Ann", "Bob"}) {
    gPlayers.CreateNew(name);
    gGameState.Set(kLightInventory, Names{std::string(name) + "'s valve"});
    gPlayers.SaveGameData();
  }
  gPlayers.SetCurrentUser(0);
  gPlayers.ApplyCurrentPlayer();
  Enter("menu");
  gPlayers.SetCurrentUser(1);  // Bob is picked in the menu
  gPlayers.ApplyCurrentPlayer();
  LoadGame();
  SwitchTo("menu");  // the language of Bob's profile reloads the menu
  EXPECT_THAT(inventory, ElementsAre("Bob's valve"));
}

}  // namespace
}  // namespace state
