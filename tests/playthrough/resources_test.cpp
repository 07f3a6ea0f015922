// The run's resource folder: the game's resources with the playthrough's extras laid over them.

#include "playthrough/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

namespace playthrough {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The two source trees meet in the ways the overlay has to settle: strings.xml is in both, the
// kitchen is a folder in both with different files, and the hall is in the game's tree alone.
class RunFoldersTest : public ::testing::Test {
 protected:
  RunFoldersTest() {
    game.Write("platform_config.json", "desktop");
    game.Write("strings.xml", "game's");
    game.Write("scenes/kitchen/layout.xml", "room");
    game.Write("scenes/hall/layout.xml", "hall");
    extras.Write("strings.xml", "merged");
    extras.Write("scenes/kitchen/cupboard.xml", "close-up");
    extras.Write("platform_config.touch.json", "touch");
  }
  test_support::TemporaryFolder game, extras;
};

TEST_F(RunFoldersTest, TheExtrasWinAndTheScenesFoldersMerge) {
  const RunFolders folders(game.path(), extras.path(), false);
  const std::filesystem::path& r = folders.resources();
  EXPECT_EQ(Read(r / "strings.xml"), "merged");
  EXPECT_EQ(Read(r / "scenes/kitchen/layout.xml"), "room");
  // Both kitchen files are there only if merging goes two levels down: scenes at depth 2, kitchen
  // at depth 1, then its files are linked at depth 0.
  EXPECT_EQ(Read(r / "scenes/kitchen/cupboard.xml"), "close-up");
  EXPECT_EQ(Read(r / "scenes/hall/layout.xml"), "hall");
  EXPECT_EQ(Read(r / "platform_config.json"), "desktop");
  EXPECT_FALSE(std::filesystem::exists(r / "platform_config.touch.json"));
  EXPECT_TRUE(std::filesystem::is_directory(folders.documents()));
  EXPECT_TRUE(std::filesystem::is_empty(folders.documents()));
}

TEST_F(RunFoldersTest, ATouchRunReadsTheTouchConfigurationAndLeavesNothingBehind) {
  // Declared outside the block so that the path is still known after the destructor of folders has
  // run at the closing brace.
  std::filesystem::path root;
  {
    const RunFolders folders(game.path(), extras.path(), true);
    EXPECT_EQ(Read(folders.resources() / "platform_config.json"), "touch");
    root = folders.resources().parent_path();
  }
  EXPECT_FALSE(std::filesystem::exists(root));
  EXPECT_EQ(Read(game.path() / "platform_config.json"), "desktop");  // only links were removed
}

TEST_F(RunFoldersTest, UnbuiltResourcesAreNamed) {
  // Without platform_config.json the constructor throws before it makes a folder for the run.
  test_support::TemporaryFolder empty;
  EXPECT_THROW(RunFolders(empty.path(), extras.path(), false), std::runtime_error);
}

}  // namespace
}  // namespace playthrough
