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
    EXPECT_EQ(c.coordinate + PixelSnapOffset(c.size), c.built) << c.coordinate << " " << c.size;
  }
}

TEST(TextSnap, ANewTextIsSnappedAgainForItsSize) {
  struct Case {
    float coordinate, size, snapped;
  };
  for (const Case c : {Case{100.5f, 101, 100.5f}, Case{50, 21, 50.5f}, Case{50.5f, 20, 50},
                       Case{-3.5f, 100, -3}, Case{12.25f, 21, 12.25f}, Case{12.25f, 20, 12.25f}}) {
    EXPECT_EQ(Resnap(c.coordinate, c.size), c.snapped) << c.coordinate << " " << c.size;
  }
}

using TextItemTest = testing::GameWindowFixture;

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
  EXPECT_EQ(static_cast<engine::Text&>(*text).text(), "Hello");
  SetLabel("nothing", "x");
  EXPECT_THAT(logged(), Contains("SetLabel: Unknown window name 'nothing'"));
  Build({.children = testing::Children(std::move(text))});
}

}  // namespace
}  // namespace tessel
