/*
 * Checks the text that the debug printers produce for tables and single values. The printers hand
 * their output line by line to a function set with SetOutput, and the fixture sets one that
 * collects the lines for comparison. The cell and padding helpers return their results and so are
 * tested without it.
 */
#include "side/luadebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::luadebug {
namespace {

using ::testing::ElementsAre;

class PrintersTest : public ::testing::Test {
 protected:
  PrintersTest() {
    SetOutput([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~PrintersTest() override {
    // The output function outlives the fixture and the first one holds its address, so an empty
    // one replaces it before lines is destroyed.
    SetOutput([](std::string_view) {});
  }
  std::vector<std::string> lines;
};

TEST_F(PrintersTest, ATableOfEntriesPrintsAsThreeAlignedRows) {
  Table t;
  t.Set("name", "Comet");
  t.Set("age", 2);
  t.Set("toys", Table{{1, "ball"}, {2, "rope"}});
  DebugPrintTable(t);
  // A column is as wide as its widest cell: "Comet" stretches the name column to 8 characters,
  // which with 6, 12 and the closing bar makes rows of 27. A nested table shows its entry count
  // instead of its contents.
  EXPECT_THAT(lines, ElementsAre("| name  | age | toys      |", "***************************",
                                 "| Comet | 2   | TABLE (2) |"));
}

TEST(Printers, CellsAndPadding) {
  // The first value is the length of the text, bar and spaces included: 2 + 7 + 1 = 10.
  EXPECT_EQ(EntryToString(Value()), std::make_pair(std::size_t{10}, std::string("| !!NIL!! ")));
  EXPECT_EQ(EntryToString(2.5).second, "| 2.5 ");
  EXPECT_EQ(EntryToString(true).second, "| true ");
  EXPECT_EQ(pad("ab", 4, '.'), "ab..");
  EXPECT_EQ(pad("abcdef", 3), "abc");
  // A negative width keeps the end of the text, a positive one the beginning.
  EXPECT_EQ(pad("abcdef", -2), "ef");
}

TEST_F(PrintersTest, NestedTablesIndentAndOtherKindsAreRefused) {
  Table inner{{"x", 1}};
  Table outer;
  outer.Set("a", "b");
  outer.Set("inner", inner);
  PrintTabTable("t", outer);
  PrintTabTable("n", 3, 0);
  PrintTabTable("n", 3);
  // A nested table opens one step deeper than its plain neighbours, 4 spaces against 2, and its
  // entries sit at 6. The last two lines come from the two calls that pass a number.
  EXPECT_THAT(lines, ElementsAre("t={", "  a:b", "    inner={", "      x:1", "    }", "}",
                                 "Invalid Variable Type for PrintTable call: number", "!INVALID!"));
}

TEST_F(PrintersTest, TheTreeDumpQuotesStringsAndClosesEveryBlock) {
  Table outer;
  outer.Set(1, "ball");
  outer.Set("inner", Table{{"x", 1}});
  print_r(outer);
  // Stops the test here on a wrong count, since the checks below index up to lines[6].
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_THAT(lines[0], ::testing::EndsWith(" {"));
  EXPECT_EQ(lines[1], "  [1] => \"ball\"");
  // Only the start is compared, because the text after "table: " is not fixed here.
  EXPECT_THAT(lines[2], ::testing::StartsWith("  [inner] => table: "));
  EXPECT_EQ(lines[3], "    [x] => 1");
  EXPECT_EQ(lines[4], "  }");
  EXPECT_EQ(lines[5], "}");
  // The dump ends with an empty line after the last brace.
  EXPECT_EQ(lines[6], "");
}

}  // namespace
}  // namespace tessel::luadebug
