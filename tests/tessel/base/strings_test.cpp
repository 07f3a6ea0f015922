/*
 * Follows a string from a spreadsheet workbook to the text a caller gets. ReadStrings fills the
 * shared StringTable and Languages, where the "__language__" row names the language of each
 * column, and Localization then decides CurrentLanguage, the column that GetString reads. A test
 * must therefore set Localization before reading, or call SetLanguage afterwards. The last tests
 * cover the integrity check for whole groups of labels and the mapping of locale names to language
 * codes.
 */
#include "tessel/base/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/log_capture.h"
#include "support/temp_files.h"
#include "tessel/base/globals.h"
#include "tessel/base/languages.h"

namespace tessel {
namespace {

using ::testing::ElementsAre;

// A workbook as the spreadsheet writes it: rows of cells, each cell's text in a data element.
std::string Workbook(const std::vector<std::vector<std::string>>& rows) {
  std::string xml =
      "<?xml version=\"1.0\"?>\n<Workbook xmlns:ss=\"urn:circus:strings\">\n"
      "<Worksheet ss:Name=\"Strings\"><Table>\n";
  for (const auto& row : rows) {
    xml += "<Row>";
    for (const auto& cell : row) {
      // Cell text goes in unescaped, so the tests write entities themselves. The marker "<empty/>"
      // makes a cell without a data element, which still takes up its column.
      xml += cell == "<empty/>" ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
    }
    xml += "</Row>\n";
  }
  return xml + "</Table></Worksheet></Workbook>\n";
}

// The string table and language settings are global and outlive a test, so they are reset both
// before and after each one. CurrentLanguage counts columns from 1.
class Strings : public ::testing::Test {
 protected:
  void SetUp() override {
    gSDK::StringTable.clear();
    gSDK::Languages.clear();
    gSDK::CurrentLanguage = 1;
    Localization = "en";
  }
  void TearDown() override { SetUp(); }

  void Read(const std::vector<std::vector<std::string>>& rows) {
    files.AddResource("strings.xml", Workbook(rows));
    gSDK::ReadStrings("strings.xml");
  }

  circus_test::TempFiles files;
  circus_test::LogCapture log;
};

TEST_F(Strings, ReadsRowsIntoColumnsAndChoosesTheLanguage) {
  Localization = "ru";
  // The rows hold the irregular shapes on purpose: a row that ends before the second language, a
  // blank cell, a row without a key and a repeated key.
  Read({{"__language__", "en", "ru"},
        {"languagename", "English", "Русский"},
        {"hello", "Hello", "Привет"},
        {"short", "only English"},
        {"blank", "<empty/>", "x"},
        {"<empty/>", "ignored"},
        {"hello", "Hi", "Здравствуй"}});
  EXPECT_THAT(gSDK::Languages, ElementsAre("en", "ru"));
  EXPECT_EQ(gSDK::CurrentLanguage, 2);
  EXPECT_EQ(gSDK::GetString("hello"), "Здравствуй");  // the later row wins
  // The key is known but has no text in column 2, so the marker is shown without a log line; only
  // an unknown key is reported.
  EXPECT_EQ(gSDK::GetString("short"), "#####");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(gSDK::IsStringExists("short"));
  EXPECT_FALSE(gSDK::IsStringExists("ignored"));
  gSDK::CurrentLanguage = 1;
  // A blank cell reads as empty text, unlike a cell absent from the end of a short row, which
  // gives the marker.
  EXPECT_EQ(gSDK::GetString("blank"), "");
}

// Codes are compared with their case, so "EN" matches no column and the first is taken.
// SetLanguage then matches the corrected code against the languages already read, without a second
// read.
TEST_F(Strings, AnUnknownLanguageCodeSelectsTheFirstColumn) {
  Localization = "EN";
  Read({{"__language__", "ru", "en"}});
  EXPECT_EQ(gSDK::CurrentLanguage, 1);
  Localization = "en";
  gSDK::SetLanguage();
  EXPECT_EQ(gSDK::CurrentLanguage, 2);
}

TEST_F(Strings, DecodingOrderAndPlaceholders) {
  Read({{"__language__", "en"},
        {"count", "%1%"},
        {"both", "&quot;%1%&quot; of %2%"},
        {"swap", "%2% before %1%"},
        {"lines", "a&lt;br&gt;b&lt;p&gt;c"},
        {"twice", "x&amp;lt;br&amp;gt;y"},
        {"chain", "%1%"},
        {"amp", "%1%"}});
  struct Case {
    std::string got, expected;
  };
  // Placeholders are filled one after another and before entities are decoded. So "chain" goes
  // from "%1%" to "%2%" and then to "second", and an argument of "&amp;" comes out as "&". A
  // missing, false or empty optional argument leaves nothing in its place. A leading "#" returns
  // the rest as it stands, with placeholders and entities untouched.
  const Case cases[] = {
      {gSDK::GetString("count", 3), "3"},
      {gSDK::GetString("count"), ""},
      {gSDK::GetString("count", false), ""},
      {gSDK::GetString("count", 2.5), "2.5"},
      {gSDK::GetString("count", std::optional<int>()), ""},
      {gSDK::GetString("both", "key", 7), "\"key\" of 7"},
      {gSDK::GetString("swap", "one", "two"), "two before one"},
      {gSDK::GetString("lines"), "a\nb    c"},
      {gSDK::GetString("twice"), "x\ny"},  // "&amp;" is decoded before "&lt;br&gt;"
      {gSDK::GetString("chain", "%2%", "second"), "second"},
      {gSDK::GetString("amp", "&amp;"), "&"},
      {gSDK::GetString(""), ""},
      {gSDK::GetString("#Deutsch"), "Deutsch"},
      {gSDK::GetString("#%1%&amp;", 5), "%1%&amp;"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(Strings, AMissingKeyIsReportedAndShowsTheMarker) {
  // The header row keeps the table from being empty, since a lookup in an empty table would first
  // read the file, as the next test shows.
  Read({{"__language__", "en"}});
  EXPECT_EQ(gSDK::GetString("nope"), "#####");
  EXPECT_THAT(log.lines(), ElementsAre("##### : Missing string for label 'nope'"));
}

TEST_F(Strings, GetStringReadsTheTableWhenItIsEmpty) {
  files.AddResource("strings.xml", Workbook({{"__language__", "en"}, {"k", "v"}}));
  EXPECT_EQ(gSDK::GetString("k"), "v");
}

TEST_F(Strings, AFileWithoutItsStructureIsFatal) {
  struct Case {
    std::string text, message;
  };
  // The error names the node being looked for when its parent turned out to be absent. In the
  // second case the workbook has no worksheet, so the search for "Table" inside it is what fails.
  const Case cases[] = {
      {"", "Unknown XML node: Worksheet (strings.xml)"},
      {"<Workbook><Other/></Workbook>", "Unknown XML node: Table (strings.xml)"},
      {"<Workbook><Worksheet/></Workbook>", "Unknown XML node: Row (strings.xml)"},
  };
  for (const Case& c : cases) {
    files.AddResource("strings.xml", c.text);
    try {
      gSDK::ReadStrings("strings.xml");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const engine::FatalError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST_F(Strings, IntegrityCheckRaisesOnTheFirstMissingString) {
  Read({{"__language__", "en"}, {"item_cup", "cup"}});
  EXPECT_NO_THROW(CheckStringIntegrity(std::vector<std::string>{"cup"}, "item_", "ISpy"));
  try {
    // The check stops at the first gap: "cup" is present, "saw" is reported and "hat" is never
    // reached.
    CheckStringIntegrity(std::vector<std::string>{"cup", "saw", "hat"}, "item_", "ISpy");
    ADD_FAILURE() << "no error";
  } catch (const engine::FatalError& e) {
    EXPECT_STREQ(e.what(), "ISpy string integrity error: item_saw");
  }
  // With dDebug off the check lets the missing "item_saw" pass. The flag is global, so it is
  // switched back on for later tests.
  dDebug = false;
  EXPECT_NO_THROW(CheckStringIntegrity("saw", "item_", "ISpy"));
  dDebug = true;
}

TEST(Languages, LocaleToCode) {
  struct Case {
    std::string locale;
    std::optional<std::string> code;
  };
  // Known names map to their code, a region after "-" or "_" is cut off, and a language name is
  // also found inside a longer text. A two-letter "EN" keeps its capitals, and unknown or empty
  // text gives no code.
  const Case cases[] = {
      {"English", "en"},
      {"Русский", "ru"},
      {"SIMPL_CHINESE", "zh"},
      {"zh", "zh"},
      {"EN", "EN"},
      {"pt-BR", "pt"},
      {"de_AT", "de"},
      {"Sprache Deutsch", "de"},
      {"klingon", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(languages::get(c.locale), c.code) << c.locale;
}

}  // namespace
}  // namespace tessel
