/*
 * Tests the shared interface helpers: the fonts and offsets read from the configuration, the black
 * cover, shadowed labels, dialog titles, plate labels and buttons. The builders return a loose
 * display object, so a test first puts it on the stage and then reads its fields or finds it by
 * name. Touch is tested by tapping a point and counting the commands that run. The root window
 * comes up with fade_screen over the scene, so a test that taps something beneath must hide that
 * cover first.
 */
#include "interface/game_common.h"

#include <gtest/gtest.h>

#include <string>

#include "state/scene_flags.h"
#include "support/ui_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace ui {
namespace {

using KitTest = testing::UiTest;

// An empty result means that nothing was thrown, which lets a test compare emptiness with the
// expected outcome. Only engine::FatalError is caught; another exception leaves this helper and
// fails the test.
std::string FatalMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const engine::FatalError& error) {
    return error.what();
  }
  return "";
}

std::string Label(const std::string& name) {
  return tessel::GetProperty(name, "text").AsString();
}

// The stage takes over ownership, so the reference is good only while the object stays on the
// stage.
engine::DisplayObject& Shown(std::unique_ptr<engine::DisplayObject> object) {
  return *engine::Stage().Insert(std::move(object));
}

TEST_F(KitTest, LoadingTakesTheFacesOffsetsAndDesktopSwitchFromTheConfiguration) {
  EXPECT_TRUE(game_common::IsDesktop());
  EXPECT_EQ(standardFont, "Serif");
  EXPECT_EQ(titlesFont, "Serif");
  EXPECT_EQ(wordlistFont, "Serif");
  EXPECT_EQ(standardBoldFont, "SerifBold");
  EXPECT_EQ(messageFont, "SerifItalic");
  EXPECT_EQ(scriptFont, "Script");
  EXPECT_EQ(controlsFont, "Sans");
  EXPECT_EQ(StandardButtonFont.face, "Sans");
  EXPECT_EQ(StandardButtonFontShadow.color, TextShadowColor);
  EXPECT_EQ(GameMessageFont.face, "SerifItalic");
  // The same 3 is added to the y of a placed dialog title further down, so both tests change with
  // this value.
  EXPECT_EQ(game_common::TextOffset("dialogheader"), 3);
  EXPECT_EQ(game_common::FontOffset("serifItalic"), 1);
  EXPECT_EQ(game_common::TextOffset("welcome"), 0);
}

TEST_F(KitTest, TheKitCannotDoWithoutItsFontTable) {
  // The second case shows the order of loading: desktop is already true although the missing font
  // table then stops the load. In the third, the string "yes" does not count as true, and an empty
  // font table is enough to load.
  struct Case {
    const char* json;
    bool fatal, desktop;
  };
  // What does not decode is an empty configuration; only `desktop` true makes a desktop build.
  for (const Case c : {Case{"{not json", true, false}, Case{R"({"desktop": true})", true, true},
                       Case{R"({"desktop": "yes", "font": {}})", false, false}}) {
    EXPECT_EQ(FatalMessage([&] { WriteConfiguration(c.json); }).empty(), !c.fatal) << c.json;
    EXPECT_EQ(game_common::IsDesktop(), c.desktop) << c.json;
  }
  // Load is called directly here, because WriteConfiguration would put the file back.
  std::filesystem::remove(files.resources() / "platform_config.json");
  EXPECT_NE(FatalMessage(game_common::Load).find("platform_config.json"), std::string::npos);
}

TEST_F(KitTest, FadeBuildsABlackCoverOverTheDesignSpace) {
  struct Case {
    std::string name;
    float alpha;
  };
  for (const Case& c : {Case{"screen", 1}, Case{"dim", 0.5f}}) {
    const engine::DisplayObject& cover = Shown(game_common::Fade(c.name, c.alpha));
    // Comparing addresses proves that the registry holds this very cover under its prefixed name,
    // not another object of that name.
    EXPECT_EQ(tessel::gSDK::GetObject("fade_" + c.name), &cover);
    EXPECT_EQ(cover.fill, (engine::Color{0, 0, 0, c.alpha}));
    EXPECT_EQ(cover.width(), 1024);
    EXPECT_EQ(cover.height(), 768);
    EXPECT_EQ(cover.x, 512);  // its top-left corner at the origin
    EXPECT_EQ(cover.y, 384);
  }
}

TEST_F(KitTest, TheRootWindowsCoverSwallowsEveryTouchAndTheCurtainsLetTouchesThrough) {
  // Each picture is half of the 1024-pixel design space wide, and both exist on disk before the
  // window is built.
  WritePicture("interface/ingame/curtain", 512, 768);
  WritePicture("interface/ingame/curtain_ab", 512, 768);
  BuildRootWindow();
  int sceneClicks = 0;
  // The comparison only turns the count into the bool that the command returns; it is true from
  // the first call on.
  AddToScene(
      tessel::RectItem({.name = "floor", .w = 1024, .h = 768, .command = [&] { return ++sceneClicks > 0; }}));

  Tap(300, 300);
  EXPECT_EQ(sceneClicks, 0);
  tessel::HideItem("fade_screen");
  Tap(300, 300);  // under the closed curtains
  EXPECT_EQ(sceneClicks, 1);
}

TEST_F(KitTest, ALabelWithAShadowSetsBothCopies) {
  tessel::gSDK::StringTable.insert({{"title", {"Title"}}, {"greet", {"Hello %1%"}}});
  // SetLabelShadow is given the bare name and finds its labels by the endings _text and
  // _text_shadow. The third label has no shadow partner on purpose.
  for (const char* name : {"title_text", "title_text_shadow", "plain_text"}) {
    Shown(tessel::Text({.name = name, .label = "#old", .font = {.face = "Sans"}}));
  }
  struct Case {
    std::function<void()> set;
    std::string shown;
  };
  // With one argument the name doubles as the string key, so "title" shows "Title". A second
  // argument is a key of its own, with the rest filling its placeholders: "greet" and "Bo" give
  // "Hello Bo". An empty key empties both copies.
  for (const Case& c : {Case{[] { game_common::SetLabelShadow("title"); }, "Title"},
                        Case{[] { game_common::SetLabelShadow("title", "greet", "Bo"); }, "Hello Bo"},
                        Case{[] { game_common::SetLabelShadow("title", ""); }, ""}}) {
    c.set();
    EXPECT_EQ(Label("title_text"), c.shown);
    EXPECT_EQ(Label("title_text_shadow"), c.shown);
  }
  // Counting the lines before the call keeps anything logged earlier out of the comparison.
  const std::size_t logged = log.lines().size();
  game_common::SetLabelShadow("plain", "greet", 2);
  EXPECT_EQ(Label("plain_text"), "Hello 2");
  EXPECT_EQ(log.lines().size(), logged);  // a label without a shadow is no fault
}

TEST_F(KitTest, DialogTitlesStandOnTheDesignSpacesCentreLine) {
  const engine::DisplayObject& plain = Shown(OptionsTitleText("options"));
  EXPECT_EQ(plain.name, "options_title_window");
  EXPECT_EQ(plain.x, 511);
  EXPECT_EQ(plain.y, 252.5f);
  // The dialog-header offset counts only with a y of its own.
  const engine::DisplayObject& placed = Shown(OptionsTitleText("sound", 295, 200));
  // The 295 passed in does not move the title sideways: x is 511 with or without it. The y works
  // out as 200 + 12.5 + 3 = 215.5.
  EXPECT_EQ(placed.x, 511);
  EXPECT_EQ(placed.y, 212.5f + 3);

  // The black copy lies beneath, a pixel down and right; the white one on top is the shadow by name.
  const auto& group = static_cast<const engine::Group&>(plain);
  // The assertion ends the test here if a copy is missing, so the child accesses below stay within
  // the group.
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group.child(0)->name, "options_text");
  EXPECT_EQ(group.child(0)->fill, BlackColor);
  EXPECT_EQ(group.child(1)->name, "options_text_shadow");
  EXPECT_EQ(group.child(1)->fill, WhiteColor);
  EXPECT_GT(group.child(0)->x, group.child(1)->x);
}

TEST_F(KitTest, APlateLabelTakesTheColourOfTheWorldBeingBuilt) {
  for (const bool abandoned : {false, true}) {
    // The flag is set before HintText runs, since the colour is chosen while the label is built.
    // The two passes use different names because the first plate is still on the stage during the
    // second.
    state::gSceneAbandoned = abandoned;
    const std::string name = abandoned ? "hint" : "menu";
    Shown(HintText(name, 6, 88, abandoned ? "interface/ingame/panel_ab/" : "interface/ingame/panel/"));
    ASSERT_TRUE(tessel::IsItemExists("billet_" + name));
    const engine::DisplayObject& label = *tessel::gSDK::GetObject("billet_" + name + "_label");
    EXPECT_EQ(label.fill, abandoned ? TaskListColor : WordListColor);
    EXPECT_NEAR(label.y, 88 + 39 + 2, 0.5);  // with the plate offset
  }
}

TEST_F(KitTest, AnInterfaceButtonIsReachedByItsNameAndClicksWithItsSound) {
  BuildRootWindow();
  // The cover swallows touches, so without this the tap would never reach the button.
  tessel::HideItem("fade_screen");
  int presses = 0;
  Shown(game_common::InterfaceButton("ok", 100, 100, "", [&] { ++presses; }));
  ASSERT_TRUE(tessel::IsItemExists("ok_button"));
  Tap(100, 100);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(tessel::gAudioSystem.tracks.contains("audio/sfx/buttonclick"));
}

}  // namespace
}  // namespace ui
