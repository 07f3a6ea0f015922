/*
 * Checks that a new edit box takes the keyboard, that its text and focus can be handled by name,
 * and that its font size is fitted to its height. Typed text reaches the listener, while text set
 * from code does not.
 */
#include "tessel/display/edit_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text_field.h"
#include "support/game_window_fixture.h"
#include "tessel/display/text_item_fonts.h"

namespace tessel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

using EditBoxTest = testing::GameWindowFixture;

TEST_F(EditBoxTest, TheFieldTakesTheKeyboardAndIsReachedByName) {
  std::vector<std::string> edits;
  auto built = EditBox({.name = "player_name",
                        .x = 512,
                        .y = 300,
                        .w = 300,
                        .h = 40,
                        .listener =
                            [&](const engine::TextFieldEvent& e) {
                              // Events of other phases are ignored, so the list holds typed
                              // changes alone.
                              if (e.phase == engine::TextFieldPhase::kEditing) edits.push_back(e.text);
                            },
                        .text = {.font = std::string(kSystemFont), .size = 10, .color = {0, 0, 0, 1}}});
  // The reference is taken before the pointer is moved into the window, which owns the field from
  // then on.
  auto& field = static_cast<engine::TextField&>(*built);
  Build({.children = testing::Children(std::move(built))});
  EXPECT_EQ(engine::KeyboardFocus(), &field);
  EXPECT_EQ(field.x, 512);
  EXPECT_EQ(field.textColor(), (engine::Color{0, 0, 0, 1}));

  field.Insert("Ann");
  gSDK::SetEditBoxText("player_name", "Bea");  // the listener hears nothing of it
  EXPECT_EQ(gSDK::GetEditBoxText("player_name"), "Bea");
  EXPECT_THAT(edits, ElementsAre("Ann"));

  // The field has had the focus since it was built, so it is cleared first; otherwise the next
  // check would pass without SetEditBoxFocus doing anything.
  engine::SetKeyboardFocus(nullptr);
  gSDK::SetEditBoxFocus("player_name");
  EXPECT_EQ(engine::KeyboardFocus(), &field);

  EXPECT_EQ(gSDK::GetEditBoxText("background"), "");
  EXPECT_THAT(logged(), Contains("GetEditBoxText: Unknown edit box name 'background'"));
  // The keyboard focus is engine-wide, so it is dropped before the window and its field go away.
  engine::SetKeyboardFocus(nullptr);
}

TEST_F(EditBoxTest, TheFontIsFittedToTheFieldsHeight) {
  const std::string file = FontFile(std::nullopt);
  for (const float height : {20.f, 40.f, 90.f}) {
    engine::Text line;
    // The 12 stays the same while the height goes from 20 to 90, so the fitted size has to follow
    // the height for the line to come within 2 of it.
    line.SetFont(file, FittedFontSize(file, 12, height));
    EXPECT_NEAR(line.height(), height, 2) << height;
  }
  EXPECT_THROW(EditBox({.w = 10, .h = 10}), engine::FatalError);
}

}  // namespace
}  // namespace tessel
