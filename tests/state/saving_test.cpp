// Both saved files go through the safe write: a write that fails leaves the file as it was and says so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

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

}  // namespace
}  // namespace state
