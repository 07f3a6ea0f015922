/*
 * Checks where text items are placed and how they take labels, fonts and alignment. Texts are
 * placed by their centre, so a size that is odd in pixels needs a half-pixel coordinate to keep
 * its edges on whole pixels. Building applies this once, and SetLabel applies it again because a
 * new text can change the height. Later calls find a text by its registered name.
 */
#include "tessel/display/text_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game_window_fixture.h"

namespace tessel {
namespace {

using ::testing::Contains;

TEST(TextSnap, AnOddSizeSitsOnAHalfPixelAndAnEvenOneOnAWholePixel) {
  struct Case {
    float coordinate, size, built;
  };
  // At build the half pixel is added to the given centre.
  for (const Case c :
       {Case{100, 101, 100.5f}, Case{100, 100, 100}, Case{100.5f, 101, 101}, Case{7, 20.5f, 7.5f}}) {
    // A width of 101 centred on 100 would run from 49.5 to 150.5; at 100.5 it runs from 50 to 151.
    // The offset does not look at the coordinate, so 100.5 becomes 101, and a fractional size such
    // as 20.5 gets it too.
    EXPECT_EQ(c.coordinate + PixelSnapOffset(c.size), c.built) << c.coordinate << " " << c.size;
  }
}

TEST(TextSnap, ANewTextIsSnappedAgainForItsSize) {
  struct Case {
    float coordinate, size, snapped;
  };
  for (const Case c : {Case{100.5f, 101, 100.5f}, Case{50, 21, 50.5f}, Case{50.5f, 20, 50},
                       Case{-3.5f, 100, -3}, Case{12.25f, 21, 12.25f}, Case{12.25f, 20, 12.25f}}) {
    // Unlike at build, a coordinate that already fits is kept: 100.5 stays for 101. For an even
    // size the half is dropped toward zero, 50.5 to 50 and -3.5 to -3, and 12.25, neither whole
    // nor half, is left as it is.
    EXPECT_EQ(Resnap(c.coordinate, c.size), c.snapped) << c.coordinate << " " << c.size;
  }
}

using TextItemTest = testing::GameWindowFixture;

// keep owns the texts. When it grows, the pointers move but the texts do not, so references
// returned earlier stay valid.
engine::Text& Built(std::vector<std::unique_ptr<engine::DisplayObject>>& keep, const TextDesc& desc) {
  keep.push_back(Text(desc));
  return static_cast<engine::Text&>(*keep.back());
}

TEST_F(TextItemTest, ABuiltTextStandsOnTheEdgesOfWholePixels) {
  std::vector<std::unique_ptr<engine::DisplayObject>> keep;
  const FontSpec font{.face = std::string(kSystemFont)};
  struct Case {
    float x, w, shownX;
  };
  int n = 0;
  for (const Case c : {Case{100, 101, 100.5f}, Case{100, 100, 100}, Case{100.5f, 101, 101}}) {
    const engine::Text& text =
        Built(keep, {.name = "t" + std::to_string(n++), .label = "#Hi", .font = font, .x = c.x, .w = c.w});
    EXPECT_EQ(text.x, c.shownX) << c.x << " " << c.w;
  }
  // Top and bottom both give a box of height h from the top; the offset is added to y.
  for (const int flags : {kHAlignLeft + kVAlignTop, kHAlignLeft + kVAlignBottom}) {
    const engine::Text& text = Built(keep, {.name = "t" + std::to_string(n++),
                                            .label = "#Hi",
                                            .font = {.face = font.face, .offset = 2},
                                            .y = 50,
                                            .h = 21,
                                            .flags = flags});
    EXPECT_EQ(text.height(), 21);
    // The given 50, the font offset 2 and 0.5 for the odd height 21.
    EXPECT_EQ(text.y, 52.5f);
    EXPECT_EQ(text.align(), engine::TextAlign::kLeft);
  }
}

TEST_F(TextItemTest, SetLabelSnapsACentredTextAgainForItsNewHeight) {
  // A size whose line is an odd number of pixels tall: one line is odd, two lines even.
  float size = 10;
  // Line heights depend on the font, so a fitting size is searched for instead of being written
  // down.
  for (; size < 40; ++size) {
    engine::Text probe;
    probe.SetFont(FontFile(std::nullopt), size);
    if (static_cast<int>(probe.height()) % 2 == 1) break;
  }
  ASSERT_LT(size, 40);
  std::vector<std::unique_ptr<engine::DisplayObject>> keep;
  engine::Text& text = Built(keep, {.name = "caption",
                                    .label = "#one line",
                                    .font = {.face = std::string(kSystemFont), .size = size},
                                    .y = 50});
  EXPECT_EQ(text.y, 50.5f);
  SetLabel("caption", "two\nlines");
  // Twice an odd line height is even, so the half pixel added at build has to go again.
  EXPECT_EQ(text.y, 50);
  SetLabel("caption", "one again");
  EXPECT_EQ(text.y, 50.5f);
}

TEST_F(TextItemTest, ATextKeepsItsBuiltPlaceAndTakesRawLabelsLater) {
  auto built = Text({.name = "title",
                     .font = {.face = std::string(kSystemFontBold), .size = 24, .offset = 3},
                     .x = 40,
                     .y = 60,
                     .w = 300});
  auto& text = static_cast<engine::Text&>(*built);
  EXPECT_EQ(text.text(), "");
  EXPECT_EQ(gSDK::GetObject("title"), &text);
  const auto& fields = *FieldsAs<TextFields>(text);
  // The fields keep the position as given, without the font offset of 3.
  EXPECT_EQ(fields.init_pos_x, 40);
  EXPECT_EQ(fields.init_pos_y, 60);
  EXPECT_EQ(fields.w, 300);
  EXPECT_FALSE(fields.h.has_value());
  EXPECT_EQ(text.wrapWidth(), 300);
  EXPECT_EQ(text.fontSize(), 24);

  SetLabel("title", "#1");
  EXPECT_EQ(text.text(), "#1");  // not looked up
  SetAlignment("title", kHAlignRight);
  EXPECT_EQ(text.align(), engine::TextAlign::kRight);
  Build({.children = testing::Children(std::move(built))});
}

TEST_F(TextItemTest, ProblemsAreReported) {
  EXPECT_THROW(Text({.label = "#x"}), engine::FatalError);
  auto text = Text({.name = "plain", .label = "#Hello"});
  EXPECT_THAT(logged(), Contains("Text: Undefined font name in 'plain'"));
  // At build the leading # is taken off, and a missing font is logged without stopping the build.
  EXPECT_EQ(static_cast<engine::Text&>(*text).text(), "Hello");
  SetLabel("nothing", "x");
  EXPECT_THAT(logged(), Contains("SetLabel: Unknown window name 'nothing'"));
  Build({.children = testing::Children(std::move(text))});
}

}  // namespace
}  // namespace tessel
