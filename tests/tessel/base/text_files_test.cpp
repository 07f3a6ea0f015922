/*
 * Checks reading and writing of text files and the decoding of JSON files into values. Files live
 * either among the resources or in the documents folder, and the two differ when one is missing:
 * both reads give empty text, but only the document read logs it. context stays silent throughout
 * and falls back to an empty table.
 */
#include "tessel/base/text_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/log_capture.h"
#include "support/temp_files.h"
#include "tessel/base/context.h"

namespace tessel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TextFiles, ReadMissingAndUnreadableFiles) {
  circus_test::TempFiles files;
  circus_test::LogCapture log;
  files.AddResource("scenes/hall/layout.xml", "<layout/>");
  EXPECT_EQ(gSDK::ReadTextFile("scenes/hall/layout.xml"), "<layout/>");
  EXPECT_TRUE(gSDK::IsFileExists("scenes/hall/layout.xml"));
  EXPECT_EQ(gSDK::ReadTextFile("absent.xml"), "");
  // Empty text from a read does not tell a missing file from an empty one; IsFileExists does.
  EXPECT_FALSE(gSDK::IsFileExists("absent.xml"));
  EXPECT_THAT(log.lines(), IsEmpty());

  // A document always has a path; when it is not there yet, the read says so.
  EXPECT_EQ(gSDK::ReadTextFile("globals.xml", FileDirectory::kDocuments), "");
  EXPECT_THAT(log.lines(), ElementsAre("ReadTextFile: Missing file '" +
                                       (files.documents() / "globals.xml").string() + "'"));
}

TEST(TextFiles, WriteReplacesTheFileAndReportsAFailure) {
  circus_test::TempFiles files;
  const auto path = files.documents() / "players.xml";
  EXPECT_TRUE(gSDK::WriteTextFile(path, "first"));
  EXPECT_TRUE(gSDK::WriteTextFile(path, "second"));
  EXPECT_EQ(gSDK::ReadTextFile("players.xml", FileDirectory::kDocuments), "second");

  circus_test::LogCapture log;
  // The parent folder does not exist and is not created by the write, so opening the file fails
  // and the call returns false.
  const auto nowhere = files.documents() / "no_such_folder" / "players.xml";
  EXPECT_FALSE(gSDK::WriteTextFile(nowhere, "third"));
  EXPECT_THAT(log.lines(), Contains("WriteTextFile: Missing file '" + nowhere.string() + "'"));
}

TEST(TextFiles, SelectFileExtensionUsesTheTableForExactlyThatPath) {
  // The table maps a path without extension to an extension without its dot, and the dot is added
  // to the result. It is global, so it is emptied again at the end.
  gSDK::FileExtension = {{"interface/ingame/black", "jpg"}};
  EXPECT_EQ(gSDK::SelectFileExtension("interface/ingame/black", ".png"), ".jpg");
  EXPECT_EQ(gSDK::SelectFileExtension("interface/ingame/black2", ".png"), ".png");
  gSDK::FileExtension.clear();
}

TEST(Context, DecodesJsonIntoValues) {
  circus_test::TempFiles files;
  files.AddResource("platform_config.json",
                    R"({"desktop": true, "audio": ".ogg", "splash": ["a", null, "c"], "n": 2.5, "z": null})");
  const Value config = context("platform_config");
  const Table& t = config.AsTable();
  EXPECT_EQ(t.Get("desktop"), Value(true));
  EXPECT_EQ(t.Get("audio"), Value(".ogg"));
  EXPECT_EQ(t.Get("n"), Value(2.5));
  // A null member leaves no key at all. In an array it leaves a gap and does not shift the rest,
  // so "c" stays at position 3, counted from 1.
  EXPECT_FALSE(t.Has("z"));
  EXPECT_EQ(t.Get("splash").AsTable(), (Table{{1, "a"}, {3, "c"}}));
}

TEST(Context, MissingOrBrokenFilesGiveAnEmptyTableSilently) {
  circus_test::TempFiles files;
  circus_test::LogCapture log;
  files.AddResource("broken.json", "{\"a\": ");
  // This file is valid JSON, but its value is no table, so it gets the same empty table as the
  // broken file and as "autoexec", which was never added.
  files.AddResource("null.json", "null");
  std::string deep(100000, '[');
  files.AddResource("deep.json", deep + std::string(100000, ']'));
  for (const char* name : {"autoexec", "broken", "null"}) {
    const Value v = context(name);
    EXPECT_TRUE(v.IsTable()) << name;
    EXPECT_TRUE(v.AsTable().empty()) << name;
  }
  // For the deeply nested file it is enough that the call returns a table; its contents are left
  // open.
  EXPECT_TRUE(context("deep").IsTable());
  EXPECT_THAT(log.lines(), IsEmpty());
}

}  // namespace
}  // namespace tessel
