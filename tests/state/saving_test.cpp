// Both saved files go through the safe write: a write that fails leaves the file as it was and says so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include "state/game_players.h"
#include "state/game_settings.h"
#include "support/game_state_fixture.h"

namespace state {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

using SavingTest = testing::GameStateFixture;

// Runs the save while no file may grow past a few bytes, as on a full disk.
bool SaveOnAFullDisk(const std::function<bool()>& save) {
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = save();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  return saved;
}

TEST_F(SavingTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  const std::pair<const char*, std::function<bool()>> saves[] = {
      {"players.xml", [] { return gPlayers.StorePlayers(); }},
      {"globals.xml", [] { return SaveGlobals(); }},
  };
  for (const auto& [file, save] : saves) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(save());
    const std::string before = ReadDocument(file);
    gPlayers.Rename(0, "Annabel");
    gGameGlobals["options"].MakeTable().Set("music", 0.1);

    EXPECT_FALSE(SaveOnAFullDisk(save));
    EXPECT_EQ(ReadDocument(file), before);
    EXPECT_THAT(log.lines(), Contains(HasSubstr(Document(file).string())));
  }
}

// A player who quits by pulling the plug: a child process saves the profiles over and over, two versions in
// turn, and is killed at a random moment. Each time the file is whole, one version or the other, and loads.
TEST_F(SavingTest, KilledWhileSavingTheProfilesAreNeverLost) {
  gPlayers.LoadPlayers();
  gPlayers.CreateNew("Ann");
  gPlayers.CreateNew("Bob");
  ASSERT_TRUE(gPlayers.StorePlayers());
  const std::string bob = ReadDocument("players.xml");
  gPlayers.Rename(1, "Bo");
  ASSERT_TRUE(gPlayers.StorePlayers());
  const std::string bo = ReadDocument("players.xml");

  std::mt19937 random(57);
  std::uniform_int_distribution<int> moment_us(0, 4000);
  for (int kill = 0; kill < 200; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int round = 0;; ++round) {
        gPlayers.Rename(1, round % 2 ? "Bo" : "Bob");
        gPlayers.StorePlayers();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);

    const std::string text = ReadDocument("players.xml");
    ASSERT_TRUE(text == bo || text == bob) << text;
    gPlayers.LoadPlayers();
    ASSERT_EQ(gPlayers.GetNumUsers(), 2);
    EXPECT_EQ(gPlayers.Names().front(), "Ann");
  }
}

}  // namespace
}  // namespace state
