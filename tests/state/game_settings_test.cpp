/*
 * Checks how LoadGlobals fills gGameGlobals from "globals.xml" and how SaveGlobals writes it back.
 * Each test works in a temporary documents directory and starts from DefaultGameGlobals. Most
 * tests write a file by hand, load it and look at what was kept, repaired or left at its default;
 * the last one goes through SaveGlobals instead.
 */
#include "state/game_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "support/temporary_folder.h"
#include "tessel/base/persistence.h"

namespace state {
namespace {

class GlobalsFile : public ::testing::Test {
 protected:
  GlobalsFile() {
    // The old directory is noted before it is replaced, so that the destructor can put it back for
    // tests that run later in the same process.
    previous_ = engine::DocumentsDirectory();
    engine::SetDocumentsDirectory(folder_.path());
    gGameGlobals = DefaultGameGlobals();
  }
  ~GlobalsFile() override {
    engine::SetDocumentsDirectory(previous_);
    gGameGlobals = DefaultGameGlobals();
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before LoadGlobals runs.
  void Write(const std::string& text) { std::ofstream(folder_.path() / "globals.xml") << text; }
  // The -1 lies outside the volume range, so a missing number cannot pass for a silent 0.
  double Volume(const char* key) const { return gGameGlobals.Get("options").AsTable().Get(key).AsNumber(-1); }

  test_support::TemporaryFolder folder_;
  std::filesystem::path previous_;
};

TEST_F(GlobalsFile, ADamagedFileIsSetAsideAndTheBuiltInSettingsStay) {
  Write("<?xml version=\"1.0\"?>\n<table>\n\t<element>\n\t\t<key type=\"string\">opt");  // cut off mid-write
  // Declared before the listener, which refers to it, so it is destroyed after it.
  std::vector<std::string> messages;
  engine::ScopedLogListener listener([&](std::string_view m) { messages.emplace_back(m); });
  LoadGlobals();
  EXPECT_DOUBLE_EQ(Volume("sfx"), 0.75);
  EXPECT_DOUBLE_EQ(Volume("music"), 0.75);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "globals.xml"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "globals.xml.damaged-1"));
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().find("globals.xml.damaged-1"), std::string::npos);
}

TEST_F(GlobalsFile, ARecordWithoutOptionsStartsSilentAndGetsTheMissingFields) {
  Write(tessel::persistence::store(tessel::Table{{"CurrentLocale", 2}}));
  LoadGlobals();
  // Without an options table both volumes are 0, unlike the built-in 0.75 that stays when the file
  // is damaged.
  EXPECT_DOUBLE_EQ(Volume("sfx"), 0);
  EXPECT_DOUBLE_EQ(Volume("music"), 0);
  EXPECT_DOUBLE_EQ(gGameGlobals.Get("CurrentLocale").AsNumber(), 2);
  EXPECT_TRUE(gGameGlobals.Get("achievements").IsTable());
}

TEST_F(GlobalsFile, StoredValuesOfTheWrongKindTakeTheirDefaults) {
  Write(tessel::persistence::store(tessel::Table{
      {"options", tessel::Table{{"music", "loud"}, {"sfx", 2}, {"custom_cursor", 1}, {"locale", 5}}},
      {"achievements", tessel::Table{{"star", true}, {"coin", 40}, {"tiger", tessel::Table{}}}},
      {"CurrentLocale", 1.5}}));
  LoadGlobals();
  const tessel::Table& options = gGameGlobals.Get("options").AsTable();
  EXPECT_DOUBLE_EQ(Volume("music"), 0.75);
  EXPECT_DOUBLE_EQ(Volume("sfx"), 0.75);
  // The stored 1 is a number, not a boolean, so true comes from the default and not from a
  // conversion.
  EXPECT_EQ(options.Get("custom_cursor"), tessel::Value(true));
  EXPECT_FALSE(options.Has("locale"));
  EXPECT_FALSE(options.Has("fullscreen"));  // missing stays missing
  const tessel::Table& achievements = gGameGlobals.Get("achievements").AsTable();
  // An achievement may be a boolean or a number, so "star" and "coin" stay; the table under
  // "tiger" is dropped.
  EXPECT_EQ(achievements.size(), 2u);
  EXPECT_FALSE(achievements.Has("tiger"));
  // 1.5 is no whole number, so it gives way to -1.
  EXPECT_DOUBLE_EQ(gGameGlobals.Get("CurrentLocale").AsNumber(), -1);
}

TEST_F(GlobalsFile, SavedSettingsComeBack) {
  gGameGlobals["options"].MakeTable().Set("music", 0.25);
  gGameGlobals.Set("CurrentLocale", 2);
  ASSERT_TRUE(SaveGlobals());
  // Clears the changes from memory, so the values checked below must have come from the file.
  gGameGlobals = DefaultGameGlobals();
  LoadGlobals();
  EXPECT_DOUBLE_EQ(Volume("music"), 0.25);
  EXPECT_DOUBLE_EQ(Volume("sfx"), 0.75);
  EXPECT_DOUBLE_EQ(gGameGlobals.Get("CurrentLocale").AsNumber(), 2);
}

}  // namespace
}  // namespace state
