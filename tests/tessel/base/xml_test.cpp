/*
 * Pins the tree that collect builds from XML text and the lookups find_node makes in it. collect
 * returns a root without a label, whose children are elements or pieces of text in source order.
 * Bad nesting is only logged and still gives a tree, whereas find_node raises a fatal error when
 * its parent is null. Very deep, long and random inputs check that building and freeing a tree
 * copes with any shape of text.
 */
#include "tessel/base/xml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/log.h"
#include "support/log_capture.h"

namespace tessel::xml {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(XmlCollect, ElementsAttributesSelfClosingAndText) {
  const Element root = collect("<a x='1' y=\"two words\"><b/> some text </a>");
  EXPECT_TRUE(root.label.empty());
  ASSERT_EQ(root.children.size(), 1u);
  const Element* a = root.children[0].element();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->label, "a");
  EXPECT_EQ(a->xarg, (std::map<std::string, std::string, std::less<>>{{"x", "1"}, {"y", "two words"}}));
  EXPECT_FALSE(a->empty);
  ASSERT_EQ(a->children.size(), 2u);
  ASSERT_NE(a->children[0].element(), nullptr);
  EXPECT_EQ(a->children[0].element()->label, "b");
  EXPECT_TRUE(a->children[0].element()->empty);
  ASSERT_NE(a->children[1].text(), nullptr);
  EXPECT_EQ(*a->children[1].text(), " some text ");
}

TEST(XmlCollect, DeclarationAndCommentsStayText) {
  const Element root = collect("<?xml version=\"1.0\"?>\n<!-- note --><r>&amp;&lt;</r>\n");
  // The declaration, the line feed and the comment form a single piece of text in front of "r".
  // The line feed after "r" is blank and adds no third child.
  ASSERT_EQ(root.children.size(), 2u);
  ASSERT_NE(root.children[0].text(), nullptr);
  EXPECT_EQ(*root.children[0].text(), "<?xml version=\"1.0\"?>\n<!-- note -->");
  // Entities stay as written in the tree, so decoding them is up to the code that reads the text.
  EXPECT_EQ(*root.children[1].element()->FirstText(), "&amp;&lt;");
}

TEST(XmlCollect, AttributeRules) {
  const Element root = collect("<e ss:Index=\"3\" a = '1' b='x\"y' b='last' c=\"open/>");
  const Element* e = root.children.at(0).element();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->label, "e");
  // The prefix is dropped, spaces round "=" are not allowed, a repeated name keeps its last value, the
  // other quote is an ordinary character, and a quote without its partner sets nothing.
  EXPECT_EQ(e->xarg, (std::map<std::string, std::string, std::less<>>{{"Index", "3"}, {"b", "last"}}));
}

// The label is "ss:Cell" but the attribute is plain "StyleID", so a search by label needs the
// prefix and a search by attribute must leave it out.
TEST(XmlCollect, LabelsKeepTheirPrefixAndTagsMayContainLineBreaks) {
  const Element root = collect("<ss:Cell\n  ss:StyleID='s1'\n><Data>t</Data></ss:Cell>");
  const Element* cell = root.children.at(0).element();
  EXPECT_EQ(cell->label, "ss:Cell");
  EXPECT_EQ(*cell->Attribute("StyleID"), "s1");
}

TEST(XmlCollect, ToleratesBadNestingWithTheGivenMessages) {
  struct Case {
    std::string text;
    std::vector<std::string> messages;
    std::size_t rootChildren;
  };
  // A closing tag closes the innermost open element whatever its name. In "<a>text<b></a>" the
  // "</a>" therefore closes b, a stays open to the end, and the root receives nothing. When
  // several elements are left open, only the innermost is reported.
  const Case cases[] = {
      {"<a></b>", {"trying to close a with b"}, 1},
      {"</x><a/>", {"nothing to close with x"}, 1},
      {"<a><b>", {"unclosed b"}, 0},
      {"<a>text<b></a>", {"trying to close b with a", "unclosed a"}, 0},
      {"", {}, 0},
  };
  for (const Case& c : cases) {
    circus_test::LogCapture log;
    const Element root = collect(c.text);
    EXPECT_EQ(log.lines(), c.messages) << c.text;
    EXPECT_EQ(root.children.size(), c.rootChildren) << c.text;
  }
}

TEST(XmlCollect, MismatchedCloseStillClosesTheOpenElement) {
  circus_test::LogCapture log;
  const Element root = collect("<a></b>");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].element()->label, "a");
}

TEST(XmlCollect, SurvivesHostileInput) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  std::string closedDeep = deep;
  for (int i = 0; i < 100000; ++i) closedDeep += "</a>";
  std::string manyAttributes = "<e";
  // The names all differ, so each attribute must be stored, and the count is checked below. At
  // this length, work that grows with the square of the input would show as a very slow run.
  for (int i = 0; i < 200000; ++i)
    manyAttributes += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
  manyAttributes += "/>";
  std::string unclosedQuotes = "<e";
  for (int i = 0; i < 200000; ++i) unclosedQuotes += " a=\"";
  unclosedQuotes += ">";
  std::string junk(1 << 16, '\0');
  std::mt19937 bytes(7);
  for (char& c : junk) c = static_cast<char>(bytes());
  const std::string cases[] = {deep,           closedDeep, manyAttributes,
                               unclosedQuotes, junk,       "<",
                               "<a",           "<a b='",   std::string(100000, '<') + ">"};

  circus_test::LogCapture log;
  // The results are thrown away at once, so each pass tests the freeing of a tree as well as its
  // building.
  for (const std::string& text : cases) collect(text);

  const Element many = collect(manyAttributes);
  EXPECT_EQ(many.children.at(0).element()->xarg.size(), 200000u);
  Element tree = collect(closedDeep);
  const Element* node = &tree;
  int depth = 0;
  // Each level has a single child, so following the first one reaches the innermost element. The
  // loop avoids recursion, which this depth could not afford.
  while (!node->children.empty()) {
    node = node->children[0].element();
    ++depth;
  }
  EXPECT_EQ(depth, 100000);
  tree = collect("<r/>");  // assigning over a deep tree frees it level by level too
  EXPECT_EQ(tree.children.size(), 1u);
}

TEST(XmlFindNode, FirstChildByLabelAndFatalForAMissingParent) {
  const Element root = collect("<w>text<t n='1'/><t n='2'/></w>");
  const Element* w = find_node(&root, "w");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(*find_node(w, "t")->Attribute("n"), "1");
  EXPECT_EQ(find_node(w, "x"), nullptr);
  // The inner handler checks the message and throws again, because EXPECT_THROW must see the
  // exception itself to pass.
  EXPECT_THROW(
      {
        try {
          find_node(nullptr, "Worksheet", "strings.xml");
        } catch (const engine::FatalError& e) {
          EXPECT_STREQ(e.what(), "Unknown XML node: Worksheet (strings.xml)");
          throw;
        }
      },
      engine::FatalError);
  try {
    // The inner search finds nothing and hands its null on as the parent. The error thus names
    // "Table", the node sought, and leaves out the file name because none was given.
    find_node(find_node(&root, "missing"), "Table");
    ADD_FAILURE() << "no error";
  } catch (const engine::FatalError& e) {
    EXPECT_STREQ(e.what(), "Unknown XML node: Table");
  }
}

}  // namespace
}  // namespace tessel::xml
