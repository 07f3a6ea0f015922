/*
 * Checks the way of the game's texts from their source files to strings.xml. ParseTexts turns one
 * file into entries and errors, MergeTexts joins the parsed files into rows or passes the errors
 * on, and WriteStringsXml writes the rows. The fault tests compare messages with their file and
 * line, and the last test reads the XML back with a small copy of the game's decoding, so that
 * writer and reader are held to the same rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "text_merger/merge.h"
#include "text_merger/strings_xml.h"
#include "text_merger/text_source.h"

namespace text_merger {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The merge fails unless some file gives [languagename], so tests that need a merge without that
// error pass this text along.
constexpr std::string_view kLanguageNames = "[languagename]\nen: English\nru: Русский\n";

// Turns the errors into plain messages, so that one matcher checks their number, order and wording
// together.
std::vector<std::string> Messages(const std::vector<SourceError>& errors) {
  std::vector<std::string> messages;
  for (const auto& error : errors) messages.push_back(error.Message());
  return messages;
}

TEST(TextSourceTest, ReadsMultiLineTextsCommentsAndWindowsLineEnds) {
  const std::string source =
      "\xEF\xBB\xBF# a comment\r\n"
      "[kitchen_letter]\r\n"
      "en: Dear Tom,  \r\n"
      "    the tiger is hungry again.\r\n"
      "# a comment inside a text does not end it\r\n"
      "\t# and an indented '#' is text\r\n"
      "ru:\r\n"
      "  Дорогой Том,\r\n"
      "  тигр снова голоден.\r\n"
      "\r\n"
      "[price]\n"
      "ru: 100% \"честно\" & ровно: 5\n"
      "en: 100% \"honest\" & exact: 5\n";
  const ParsedFile parsed = ParseTexts(source, "scenes/kitchen/texts.txt");
  EXPECT_THAT(Messages(parsed.errors), IsEmpty());
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].key, "kitchen_letter");
  EXPECT_EQ(parsed.entries[0].line, 2);
  // Indents and trailing spaces go and the lines join with a newline. A '#' in the first column
  // drops its line, but after a tab it is text. The bare "ru:" adds no empty line before its first
  // indented one.
  EXPECT_THAT(parsed.entries[0].texts,
              ElementsAre("Dear Tom,\nthe tiger is hungry again.\n# and an indented '#' is text",
                          "Дорогой Том,\nтигр снова голоден."));
  // The texts come out as en, then ru, though this entry gives ru first.
  EXPECT_THAT(parsed.entries[1].texts,
              ElementsAre("100% \"honest\" & exact: 5", "100% \"честно\" & ровно: 5"));
}

TEST(TextSourceTest, ReportsEachFaultWithItsFileAndLine) {
  struct Case {
    std::string source;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"[a]\nen: A\n", "f.txt:1: \"a\" has no ru text"},
      {"[a]\nen: A\nru:\n", "f.txt:1: the ru text of \"a\" is empty"},
      {"[a]\nen: A\nen: B\nru: Б\n", "f.txt:3: the en text of \"a\" is given twice"},
      {"en: A\n", "f.txt:1: a text before the first \"[key]\""},
      {"[a]\nde: A\n", "f.txt:2: expected \"[key]\""},
      {"[a]\nEnglish text\n", "f.txt:2: expected \"[key]\""},
      {"[a]\nen: A\n\n  more\nru: Б\n", "f.txt:4: an indented line continues no text"},
      {"[a b]\nen: A\nru: Б\n", "f.txt:1: key \"a b\" may hold only letters"},
      {"[a\nen: A\nru: Б\n", "f.txt:1: a key is written \"[key]\""},
      {"[__language__]\nen: x\nru: y\n", "f.txt:1: key \"__language__\" is written by the merger"},
      {"[a]\nen: 1 < 2\nru: Б\n", "f.txt:2: '<' and '>' cannot be shown by the game"},
      {"[a]\nen: A\nru: \xD0\n", "f.txt:3: the line is not valid UTF-8"},
      {"[a]\nen: \xC0\xAF\nru: Б\n", "f.txt:2: the line is not valid UTF-8"},  // an overlong '/'
  };
  for (const Case& c : cases) {
    const ParsedFile parsed = ParseTexts(c.source, "f.txt");
    // Exactly one error is expected for each source. "[a]\nde: A\n" lacks both texts as well, yet
    // only its bad line may be reported.
    EXPECT_THAT(Messages(parsed.errors), ElementsAre(HasSubstr(c.message))) << c.source;
    EXPECT_THAT(parsed.entries, IsEmpty()) << c.source;
  }
}

TEST(MergeTest, KeyGivenTwiceAcrossFilesFailsNamingBothPlaces) {
  const MergedTexts merged =
      MergeTexts({ParseTexts(kLanguageNames, "assets/texts/languages.txt"),
                  ParseTexts("[hint]\nen: Hint\nru: Подсказка\n", "scenes/hall/texts.txt"),
                  ParseTexts("\n[hint]\nen: Hint\nru: Подсказка\n", "scenes/ring/texts.txt")});
  EXPECT_THAT(
      Messages(merged.errors),
      ElementsAre("scenes/ring/texts.txt:2: key \"hint\" is given twice (first at scenes/hall/texts.txt:1)"));
}

TEST(MergeTest, FailsWithoutLanguageNamesAndPassesOnFileFaults) {
  // The file's own fault comes first and the merge's follows, so neither hides the other.
  const MergedTexts merged = MergeTexts({ParseTexts("[a]\nen: A\n", "f.txt")});
  EXPECT_THAT(Messages(merged.errors), ElementsAre(HasSubstr("f.txt:1: \"a\" has no ru text"),
                                                   HasSubstr("no text file gives \"[languagename]\"")));
}

// Reads strings.xml as the game does: no entity decoding by the XML reader, the first text of each cell's
// first child, then the decoding steps of the game's string lookup.
std::map<std::string, std::vector<std::string>> ReadAsTheGame(const std::string& xml) {
  pugi::xml_document document;
  const auto parsed = document.load_string(xml.c_str(), pugi::parse_default & ~pugi::parse_escapes);
  EXPECT_TRUE(parsed) << parsed.description();
  const auto decode = [](std::string text) {
    const auto replace = [&text](std::string_view from, std::string_view to) {
      // The search goes on behind the inserted text, so a fresh '&' is not read again: "&amp;amp;"
      // becomes "&amp;" and not "&".
      for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
      }
    };
    // The order of the three steps matters. "&amp;quot;" has no match here and becomes "&quot;" in
    // the next step; with "&amp;" replaced first it would end as a bare quote.
    replace("&quot;", "\"");
    replace("&amp;", "&");
    replace("&lt;br&gt;", "\n");
    return text;
  };
  std::map<std::string, std::vector<std::string>> table;
  const auto rows = document.child("Workbook").child("Worksheet").child("Table");
  for (const auto row : rows.children("Row")) {
    std::vector<std::string> cells;
    // A missing child is a null node in pugixml and its value an empty string, so an empty cell
    // keeps its column instead of shifting the later ones.
    for (const auto cell : row.children()) cells.push_back(decode(cell.first_child().first_child().value()));
    // The first cell is the key and the rest are its texts. emplace reports false for a key that
    // is already there, so a row written twice fails the test.
    EXPECT_TRUE(table.emplace(cells.at(0), std::vector(cells.begin() + 1, cells.end())).second)
        << cells.at(0);
  }
  return table;
}

TEST(StringsXmlTest, ReadsBackAsWrittenThroughTheGamesRules) {
  const std::string scene =
      "[sign]\n"
      "en: Tom & Marta's \"Circus\",\n"
      "  100% fun: %1% tickets\n"
      "ru: «Цирк» Тома & Марты\n"
      "[literal]\n"
      "en: &quot; and &amp; stay as typed\n"
      "ru: &quot; и &amp; как есть\n";
  const MergedTexts merged =
      MergeTexts({ParseTexts(kLanguageNames, "languages.txt"), ParseTexts(scene, "texts.txt")});
  // Stops here on any error, as front() below needs at least one row.
  ASSERT_THAT(Messages(merged.errors), IsEmpty());
  const std::string xml = WriteStringsXml(merged.rows);

  EXPECT_EQ(merged.rows.front().key, "__language__");
  const auto table = ReadAsTheGame(xml);
  // The scene's two keys, languagename and the merger's own __language__ row make 4.
  EXPECT_EQ(table.size(), 4u);
  EXPECT_THAT(table.at("__language__"), ElementsAre("en", "ru"));
  EXPECT_THAT(table.at("languagename"), ElementsAre("English", "Русский"));
  EXPECT_THAT(table.at("sign"),
              ElementsAre("Tom & Marta's \"Circus\",\n100% fun: %1% tickets", "«Цирк» Тома & Марты"));
  EXPECT_THAT(table.at("literal"), ElementsAre("&quot; and &amp; stay as typed", "&quot; и &amp; как есть"));
}

}  // namespace
}  // namespace text_merger
