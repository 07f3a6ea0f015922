#include "engine/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Every character is 10 wide, so that the layout can be checked without glyphs.
float Monospaced(std::string_view s) {
  // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). For é, C3 counts and
  // A9 does not, giving one character and a width of 10.
  float characters = 0;
  for (unsigned char c : s) characters += (c & 0xC0) != 0x80;
  return characters * 10;
}

// A wrap of 0 means no wrapping, and a box of 0 leaves the height to the lines.
Text::Layout Lay(std::string_view text, float wrap, TextAlign align = TextAlign::kLeft, float box = 0) {
  return LayOutText(text, Monospaced, 20, wrap, align, box);
}

std::vector<std::string> Lines(const Text::Layout& layout) {
  std::vector<std::string> texts;
  for (const auto& line : layout.lines) texts.push_back(line.text);
  return texts;
}

std::vector<float> Offsets(const Text::Layout& layout) {
  std::vector<float> xs;
  for (const auto& line : layout.lines) xs.push_back(line.x);
  return xs;
}

TEST(TextLayout, LinesBreakAtNewlinesSpacesAndInsideWordsTooLongForALine) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  // A line may fill the width exactly: "aa bb" measures 50 and stays whole, while "aaa bb" would
  // be 60 and breaks. A word too long for a line starts on a new one before it is cut. Empty text
  // still gives one empty line.
  const Case cases[] = {
      {"ab\ncdef", 0, {"ab", "cdef"}},
      {"one line of text", 0, {"one line of text"}},
      {"aaa bb cccc", 50, {"aaa", "bb", "cccc"}},
      {"aa bb cc", 50, {"aa bb", "cc"}},
      {"aa   bb", 40, {"aa", "bb"}},  // the spaces at a break go
      {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
      {"ab abcdefg", 50, {"ab", "abcde", "fg"}},
      {"ééééééé", 30, {"ééé", "ééé", "é"}},  // breaks between characters, not bytes
      {"ab\n\ncd", 50, {"ab", "", "cd"}},
      {"", 50, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(Lay(c.text, c.wrap)), c.lines) << c.text;
}

TEST(TextLayout, LinesAlignWithinTheWrapWidthOrTheWidestLine) {
  const auto centred = Lay("aaa bb cccc", 50, TextAlign::kCenter);
  // Half of what is left of 50 beside lines of 30, 20 and 40.
  EXPECT_THAT(Offsets(centred), ElementsAre(10, 15, 5));
  EXPECT_EQ(centred.width, 50);
  EXPECT_EQ(centred.height, 60);
  EXPECT_EQ(centred.lines[2].y, 40);

  const auto right = Lay("ab\ncdef", 0, TextAlign::kRight);
  // Without a wrap width the widest line, 40, sets the edge, so the line of 20 starts at 20.
  EXPECT_THAT(Offsets(right), ElementsAre(20, 0));
  EXPECT_EQ(right.width, 40);
  EXPECT_EQ(right.height, 40);

  const auto boxed = Lay("ab", 0, TextAlign::kLeft, 100);
  EXPECT_EQ(boxed.height, 100) << "a box height wins over the lines' height";
  EXPECT_EQ(boxed.lines[0].y, 0) << "and the text starts at its top";
}

TEST(TextLayout, ATextObjectMeasuresWithItsFontAndFallsBackToTheDefaultFace) {
  Text plain;
  plain.SetFont("", 20);
  plain.SetText("Hello world");
  const float oneLine = plain.width();
  // Loose lower bounds, which hold without knowing the exact glyphs.
  EXPECT_GT(oneLine, 40);
  EXPECT_GT(plain.height(), 15);

  Text wrapped;
  wrapped.SetFont("", 20);
  wrapped.SetText("Hello world");
  // One unit too narrow for the whole text, which forces exactly one break, at the space.
  wrapped.SetWrap(oneLine - 1, TextAlign::kCenter);
  EXPECT_EQ(wrapped.width(), oneLine - 1);
  ASSERT_EQ(wrapped.layout().lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.height(), 2 * plain.height());

  std::vector<std::string> logged;
  ScopedLogListener listener([&](std::string_view line) { logged.emplace_back(line); });
  // Turns off the echo only; the listener still receives the lines. It is turned on again below
  // because the setting outlives this test.
  SetLogEcho(false);
  Text missing;
  missing.SetFont("/nowhere/Missing.ttf", 20);
  missing.SetText("Hello world");
  // The same width as the plain text shows that the default face stood in for the missing one.
  EXPECT_EQ(missing.width(), oneLine);
  Text again;
  // Another size of the same missing file, which must not be reported a second time.
  again.SetFont("/nowhere/Missing.ttf", 30);
  again.SetText("x");
  // Asks for a measurement so that the font has been needed before the log is counted.
  again.width();
  SetLogEcho(true);
  ASSERT_EQ(logged.size(), 1u) << "a missing font is reported once";
  EXPECT_NE(logged[0].find("/nowhere/Missing.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
