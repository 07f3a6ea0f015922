/*
 * Tests file writing, name checks and path lookup against real files in a temporary folder. The
 * write tests look at three things together: the result returned, what is left in the folder, and
 * what was logged. A write should either replace the whole file or leave the old one as it was,
 * with no temporary copy of its own remaining. The fixture collects log lines through a listener,
 * so a test can demand silence or an exact message.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  // A missing file yields a marker text instead of an empty string, so a failed comparison tells
  // it apart from an empty file.
  return ReadFile(path).value_or("<unreadable>");
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { SetLogEcho(false); }
  void TearDown() override {
    SetLogEcho(true);
    SetResourceDirectory(old_resources_);
  }

  // Initialised before the test body runs, so it keeps the directory that TearDown puts back.
  const fs::path old_resources_ = ResourceDirectory();

  test_support::TemporaryFolder dir_;
  std::vector<std::string> log_;
  // Declared after log_ so that it is destroyed first: the listener writes into log_ and must stop
  // before the vector goes.
  ScopedLogListener listen_{[this](std::string_view line) { log_.emplace_back(line); }};
};

TEST_F(Files, ASafeWriteReplacesTheFileKeepsItsModeAndLeavesNothingBehind) {
  const fs::path file = dir_.path() / "players.xml";
  ASSERT_TRUE(WriteFileSafely(file, "first"));
  ::chmod(file.c_str(), 0640);
  // The explicit length of 18 (6 + 1 + 11) carries the text past its zero byte, where a plain
  // literal would stop at "second".
  ASSERT_TRUE(WriteFileSafely(file, std::string("second\0with a zero", 18)));
  EXPECT_EQ(Slurp(file), std::string("second\0with a zero", 18));
  struct stat info {};
  ::stat(file.c_str(), &info);
  // The mask drops the file-type bits of st_mode and leaves the permissions.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"players.xml"});
  EXPECT_TRUE(log_.empty());
}

// A save killed before its rename leaves its temporary copy; the next save removes copies old enough
// that no other save can still be writing them, and nothing else.
TEST_F(Files, ASafeWriteClearsTheCopiesThatKilledWritesLeftBehind) {
  const fs::path file = dir_.path() / "players.xml";
  // A copy's name is a dot, the target's name, another dot and six characters. Here one is old,
  // one is recent, one belongs to another file and one has a seven-character ending.
  for (const char* name :
       {".players.xml.a1B2c3", ".players.xml.fresh1", ".globals.xml.x1y2z3", ".players.xml.toolong"}) {
    std::ofstream(dir_.path() / name) << "half a profile";
  }
  // "fresh1" is left out and keeps its current time, so its age alone protects it.
  for (const char* name : {".players.xml.a1B2c3", ".globals.xml.x1y2z3", ".players.xml.toolong"}) {
    fs::last_write_time(dir_.path() / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  ASSERT_TRUE(WriteFileSafely(file, "profiles"));
  std::vector<std::string> left = FilesIn(dir_.path());
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".globals.xml.x1y2z3", ".players.xml.fresh1",
                                            ".players.xml.toolong", "players.xml"}));
}

// A full disk halfway through the write, as a file-size limit makes it: the old profiles survive.
TEST_F(Files, AWriteThatRunsOutOfSpaceKeepsTheOldFileWhole) {
  const fs::path file = dir_.path() / "players.xml";
  ASSERT_TRUE(WriteFileSafely(file, "the old profiles"));

  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // By default SIGXFSZ ends the process; when it is ignored, the write past the limit returns an
  // error that the code can handle.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered, because an unprivileged process could not raise a lowered hard
  // limit again.
  small.rlim_cur = 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // 64 KiB against a limit of 1024 bytes makes the write fail partway. The limit covers the whole
  // process, so it is lifted before the expectations, which may need to write output themselves.
  const bool written = WriteFileSafely(file, std::string(std::size_t{64} * 1024, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Slurp(file), "the old profiles");
  EXPECT_EQ(FilesIn(dir_.path()), std::vector<std::string>{"players.xml"});
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("Cannot write '" + file.string() + "'"), std::string::npos);
}

TEST_F(Files, AWriteWhoseTemporaryFileCannotBeMadeFailsAndSaysSo) {
  std::ofstream(dir_.path() / "plain") << "a file, not a folder";
  // The first target's folder does not exist; the second's parent is a regular file, so no folder
  // could be made there.
  for (const fs::path& target :
       {dir_.path() / "missing" / "globals.xml", dir_.path() / "plain" / "globals.xml"}) {
    SCOPED_TRACE(target.string());
    log_.clear();
    EXPECT_FALSE(WriteFileSafely(target, "text"));
    EXPECT_EQ(log_.size(), 1u);
  }
  EXPECT_EQ(Slurp(dir_.path() / "plain"), "a file, not a folder");
}

TEST_F(Files, NamesThatLeaveTheirFolderAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Two dots are refused only as a whole path component, so "..." and "a..b" pass. Backslashes
  // count as separators and a drive prefix is refused too, whatever the platform.
  const Case cases[] = {
      {"globals.xml", true}, {"scenes/hall/layout.xml", true},
      {"...", true},         {"a..b", true},
      {"", false},           {"/etc/passwd", false},
      {"..", false},         {"../players.xml", false},
      {"a/../../x", false},  {"a\\..\\x", false},
      {"\\x", false},        {"C:x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeName(c.name), c.safe) << c.name;

  SetDocumentsDirectory(dir_.path() / "docs");
  EXPECT_EQ(FilePath("../escape.xml", Directory::kDocuments), std::nullopt);
  // Comparing the whole log also shows that the IsSafeName calls above logged nothing; the message
  // comes from FilePath.
  EXPECT_EQ(log_, std::vector<std::string>{"Refused file name '../escape.xml': it leaves its folder"});
}

TEST_F(Files, PathsOfResourcesExistAndTheDocumentsFolderIsMadeOnDemand) {
  SetResourceDirectory(dir_.path() / "res");
  fs::create_directories(dir_.path() / "res" / "audio");
  std::ofstream(dir_.path() / "res" / "audio" / "rain.ogg") << "ogg";
  EXPECT_EQ(FilePath("audio/rain.ogg", Directory::kResources), dir_.path() / "res" / "audio" / "rain.ogg");
  EXPECT_EQ(FilePath("audio/none.ogg", Directory::kResources), std::nullopt);

  // Neither "deep" nor "docs" exists yet, so the FilePath call has to create both levels.
  const fs::path docs = dir_.path() / "deep" / "docs";
  SetDocumentsDirectory(docs);
  // The file itself does not exist yet: a documents path is returned anyway, so that it can be
  // written, while a missing resource gives nullopt.
  EXPECT_EQ(FilePath("players.xml", Directory::kDocuments), docs / "players.xml");
  EXPECT_TRUE(fs::is_directory(docs));
  EXPECT_TRUE(WriteFileSafely(docs / "players.xml", "saved"));
  EXPECT_EQ(ReadFile(docs / "players.xml"), "saved");
  EXPECT_EQ(ReadFile(docs / "missing.xml"), std::nullopt);
  EXPECT_EQ(ReadFile(docs), std::nullopt);  // a folder is not a file
}

}  // namespace
}  // namespace engine
