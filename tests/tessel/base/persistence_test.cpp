/*
 * Pins the XML that store writes for a table and what load, restore and reload make of such text,
 * damaged text included. Where possible store and load are tested as a pair; hand-written XML
 * covers inputs that need a particular flaw. restore and reload both merge saved text with
 * defaults, but restore takes its keys from the defaults while reload also keeps saved extras.
 */
#include "tessel/base/persistence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/log_capture.h"

namespace tessel::persistence {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\"?>";

TEST(PersistenceStore, EmptyTable) {
  EXPECT_EQ(store({}), std::string(kDeclaration) + "\n<table>\n</table>\n");
}

// The whole text is compared, so a change to the tabs, the attribute quotes or the final line feed
// fails here even if load could still read the result.
TEST(PersistenceStore, OneEntryByteForByte) {
  EXPECT_EQ(store({{"a", 1}}), std::string(kDeclaration) +
                                   "\n<table>\n"
                                   "\t<element>\n"
                                   "\t\t<key type=\"string\">a</key>\n"
                                   "\t\t<value type=\"number\">1</value>\n"
                                   "\t</element>\n"
                                   "</table>\n");
}

// A table value stands on lines of its own, one tab deeper than its value tag, while a plain value
// shares the line with its tags.
TEST(PersistenceStore, NestedTableIndentation) {
  EXPECT_EQ(store({{"t", Table{{"b", true}}}}), std::string(kDeclaration) +
                                                    "\n<table>\n"
                                                    "\t<element>\n"
                                                    "\t\t<key type=\"string\">t</key>\n"
                                                    "\t\t<value type=\"table\">\n"
                                                    "\t\t\t<table>\n"
                                                    "\t\t\t\t<element>\n"
                                                    "\t\t\t\t\t<key type=\"string\">b</key>\n"
                                                    "\t\t\t\t\t<value type=\"boolean\">true</value>\n"
                                                    "\t\t\t\t</element>\n"
                                                    "\t\t\t</table>\n"
                                                    "\t\t</value>\n"
                                                    "\t</element>\n"
                                                    "</table>\n");
}

TEST(PersistenceStore, NumbersEscapesAndNilEntries) {
  Table t;
  t[Value("nil")];  // a nil value made by the index operator is not written
  t.Set(0.5, 1e20);
  t.Set("s", "<a & b>");
  const std::string text = store(t);
  EXPECT_EQ(text.find("nil"), std::string::npos);
  EXPECT_NE(text.find("<key type=\"number\">0.5</key>"), std::string::npos);
  EXPECT_NE(text.find("<value type=\"number\">1e+20</value>"), std::string::npos);
  EXPECT_NE(text.find("<value type=\"string\">&lt;a &amp; b&gt;</value>"), std::string::npos);
  // Numbers are written with fourteen significant digits: the fifteen of 3.14159265358979 are
  // rounded to 3.1415926535898.
  EXPECT_NE(store({{"pi", 3.14159265358979}}).find(">3.1415926535898<"), std::string::npos);
}

// The cases cover markup characters, line feeds and outer blanks in strings, tables inside tables
// and a table used as a key. Equality is checked on the tables, and a failure prints the stored
// text.
TEST(PersistenceLoad, RoundTrips) {
  const Table cases[] = {
      {},
      {{"a", 1}},
      {{1, 10}, {2, 20}},
      {{"name", "<Anna> & \"Bo\"\n  second line "}, {"flag", false}, {"on", true}, {"n", -0.125}},
      {{"deep", Table{{"deeper", Table{{1, "x"}, {"k", Table{}}}}}}},
      {{Table{{"as", "key"}}, "table keys too"}},
      {{"bare", "a & b > c"}},
  };
  for (const Table& t : cases) {
    EXPECT_EQ(load(store(t)), t) << store(t);
  }
  // The number keys 1 and 2 must come back as numbers for the loaded table to work as a list of
  // length 2.
  const Table list = load(store({{1, 10}, {2, 20}}));
  EXPECT_EQ(list.Length(), 2u);
}

TEST(PersistenceLoad, NumbersKeepFourteenDigitsAndBlankStringsBecomeEmpty) {
  // The expected value is the fourteen-digit decimal and not 1.0 / 3, because the digits cut off
  // by store cannot be recovered.
  EXPECT_EQ(load(store({{"x", 1.0 / 3}})).Get("x").AsNumber(), 0.33333333333333);
  // Only a string made wholly of blanks collapses to an empty one; the round trip above keeps
  // blanks that surround other text.
  EXPECT_EQ(load(store({{"s", "  \n "}})).Get("s"), Value(""));
}

TEST(PersistenceLoad, LeavesOutWhatItCannotRead) {
  // The arguments go into the XML unescaped, so a value such as "<b/>" becomes a child element and
  // not text.
  const auto entry = [](std::string_view keyType, std::string_view key, std::string_view valueType,
                        std::string_view value) {
    return "<element><key type=\"" + std::string(keyType) + "\">" + std::string(key) +
           "</key><value type=\"" + std::string(valueType) + "\">" + std::string(value) +
           "</value></element>";
  };
  struct Case {
    std::string body;
    Table expected;
  };
  // A bad entry is dropped by itself and the load goes on. Numbers must be finite and complete:
  // "1e999" overflows and "12abc" has a tail, but blanks round " 7 " are accepted. A boolean of
  // "TRUE" is kept as false. The self-closed "<table/>" loses its entry, whereas store writes an
  // empty table as an opening and a closing tag. With a repeated key the later entry wins.
  const Case cases[] = {
      {entry("string", "a", "number", "1e999"), {}},
      {entry("string", "a", "number", "nan"), {}},
      {entry("string", "a", "number", "12abc"), {}},
      {entry("string", "a", "number", " 7 "), {{"a", 7}}},
      {entry("string", "a", "function", "nil --[[function could not be dumped]]"), {}},
      {entry("string", "a", "userdata", "nil --[[userdata]]"), {}},
      {entry("string", "a", "colour", "red"), {}},
      {entry("number", "x", "string", "v"), {}},
      {entry("string", "a", "boolean", "TRUE"), {{"a", false}}},
      {entry("string", "a", "string", ""), {{"a", ""}}},
      {entry("string", "a", "string", "<b/>"), {}},
      {entry("string", "a", "table", "<table/>"), {}},
      {entry("string", "a", "table", "text"), {}},
      {"<element><key type=\"string\">a</key></element>", {}},
      {"<element><key>a</key><value type=\"number\">1</value></element>", {}},
      {"<other/>" + entry("string", "a", "number", "1") + entry("string", "a", "number", "2"), {{"a", 2}}},
  };
  circus_test::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(load("<table>" + c.body + "</table>"), c.expected) << c.body;
  }
}

TEST(PersistenceLoad, HostileTextsGiveATableAndNeverFail) {
  const std::string good = store({{"a", 1}, {"t", Table{{"b", "c"}}}});
  std::string deepXml;
  // A hundred thousand levels would be likely to exhaust the stack of any code that recurses once
  // per level, be it in parsing, converting or freeing.
  for (int i = 0; i < 100000; ++i)
    deepXml += "<table><element><key type=\"number\">1</key><value type=\"table\">";
  std::string closedDeepXml = deepXml;
  for (int i = 0; i < 100000; ++i) closedDeepXml += "</value></element></table>";
  std::string junk(1 << 16, '\0');
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 bytes(11);
  for (char& c : junk) c = static_cast<char>(bytes());
  struct Case {
    std::string name, text;
    std::size_t entries;
  };
  // An outer table that is never closed yields no entries, however much of it was read. The closed
  // nesting still gives the single entry of its outermost table, and junk behind a finished table
  // does not undo the two entries already there.
  const Case cases[] = {
      {"empty", "", 0},
      {"no table", "<?xml version=\"1.0\"?><record/>", 0},
      {"truncated", good.substr(0, good.size() / 2), 0},
      {"unclosed nesting", deepXml, 0},
      {"closed nesting", closedDeepXml, 1},
      {"binary junk", junk, 0},
      {"junk after a table", good + junk, 2},
  };
  circus_test::LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(load(c.text).size(), c.entries) << c.name;
  }
  // The longest prefix tried lacks the last ">" of the closing table tag, so in each one the outer
  // table is still open and nothing may be loaded.
  for (std::size_t n = 0; n + 1 < good.size(); ++n) {  // all but the final line feed
    EXPECT_TRUE(load(good.substr(0, n)).empty()) << n;
  }
}

TEST(PersistenceLoad, NestingDeeperThanTheLimitIsLeftOut) {
  Table t{{"leaf", true}};
  // The leaf table is level 1 and the loop wraps it kMaxTableDepth + 4 times, so the stored
  // nesting goes five levels past the limit.
  for (int level = 1; level < kMaxTableDepth + 5; ++level) t = Table{{"in", std::move(t)}};
  const Table loaded = load(store(t));
  // Counting starts at 1 for the loaded table itself, and the walk ends at the deepest table kept,
  // which has lost its "in" entry.
  int depth = 1;
  for (const Table* at = &loaded; at->Has("in"); at = &at->Get("in").AsTable()) ++depth;
  EXPECT_EQ(depth, kMaxTableDepth);  // tables down to that level are kept, the entry below them is not
}

TEST(PersistenceRestore, KeepsExactlyTheKeysOfTheDefaults) {
  const Table defaults{{"music", 0.75}, {"name", "guest"}, {"options", Table{{"a", 1}, {"b", 2}}}};
  const std::string saved = store({{"music", 0.5}, {"extra", 1}, {"options", Table{{"b", 5}, {"c", 9}}}});
  // The merge goes into nested tables: in "options" the default "a" stays, the saved "b" replaces
  // 2 with 5, and "c" is dropped because the defaults do not have it, just like "extra" one level
  // up.
  EXPECT_EQ(restore(defaults, saved),
            (Table{{"music", 0.5}, {"name", "guest"}, {"options", Table{{"a", 1}, {"b", 5}}}}));
  // A saved value that should be a table but is not gives the defaults below it.
  EXPECT_EQ(restore(defaults, store({{"options", 3}})).Get("options"), defaults.Get("options"));
  EXPECT_EQ(restore(defaults, ""), defaults);
}

// A saved false counts as absent, so "a" returns to its default of 1, while the saved 0 of "b" is
// a real value and stays. A setting whose default is not false therefore cannot be saved as false
// through reload.
TEST(PersistenceReload, FillsAbsentAndFalseValuesFromTheDefaults) {
  const Table defaults{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_EQ(reload(defaults, store({{"a", false}, {"b", 0}, {"extra", "kept"}})),
            (Table{{"a", 1}, {"b", 0}, {"c", 3}, {"extra", "kept"}}));
}

}  // namespace
}  // namespace tessel::persistence
