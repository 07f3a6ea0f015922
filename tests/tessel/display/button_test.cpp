/*
 * Drives buttons with simulated touches and pointer moves and checks which image shows, which
 * callbacks run and whether the input reaches the scene below. A typical test describes buttons
 * with Push or Toggle, lays them over a full-size floor item with Scene, and builds the window
 * before it touches anything. Clicks that get past a button end up in floor_clicks_, while Shown
 * reads the visible image straight from the button's group. The later tests cover labels and the
 * reports for badly described buttons.
 */
#include "tessel/display/button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_window_fixture.h"
#include "tessel/base/globals.h"
#include "tessel/display/pinch.h"

namespace tessel {
namespace {

using engine::TouchPhase;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Buttons 100 x 40 centred at (200, 100): they cover x 150..250 and y 80..120.
class ButtonTest : public testing::GameWindowFixture {
 protected:
  ButtonTest() {
    // Building a button with a missing picture throws, so these are registered before a test body
    // runs. They share one size, so changing the image does not change the area that takes
    // touches.
    for (const char* path : {"ui/ok.png", "ui/ok_pressed.png", "ui/ok_over.png", "ui/off.png", "ui/on.png",
                             "ui/off_pressed.png", "ui/on_pressed.png"}) {
      AddPicture(path, 100, 40);
    }
  }

  // The graphics go in the order normal, pressed, over, and carry no extension, unlike the paths
  // registered in the constructor.
  static ButtonDesc Push(std::string name) {
    return {
        .name = std::move(name), .graphics = {"ui/ok", "ui/ok_pressed", "ui/ok_over"}, .x = 200, .y = 100};
  }
  // The descriptor lists off, on, off pressed, on pressed, but the built group orders its children
  // off, off pressed, on, on pressed. Read Shown with the second order in mind. Toggles placed 100
  // apart in y do not overlap, as they are 40 high.
  static ButtonDesc Toggle(std::string name, float y = 100) {
    return {.name = std::move(name),
            .type = kRadio,
            .graphics = {"ui/off", "ui/on", "ui/off_pressed", "ui/on_pressed"},
            .x = 200,
            .y = y};
  }

  // Which of the button's images show, in the order of its children.
  static std::vector<bool> Shown(const std::string& name) {
    const auto& button = static_cast<const engine::Group&>(*gSDK::GetObject(name));
    std::vector<bool> shown;
    for (const auto& child : button.children()) {
      // A label is a child of the group as well; skipping text keeps the result at one entry per
      // image, with or without a label.
      if (child->kind() != engine::DisplayObject::Kind::kText) shown.push_back(child->visible);
    }
    return shown;
  }

  // A scene under the buttons whose click hook counts the clicks that reach it.
  GameWindowDesc Scene(std::vector<std::unique_ptr<engine::DisplayObject>> buttons) {
    // The floor comes first in the list and so lies beneath the buttons; a touch meets a button
    // before it can reach the floor.
    auto children = testing::Children(Item("floor", 0, 0, 1024, 768));
    for (auto& button : buttons) children.push_back(std::move(button));
    // The count is raised before the comparison, so the hook returns true and the floor uses the
    // click.
    return {
        .cursor = true, .OnClick = [this] { return ++floor_clicks_ > 0; }, .children = std::move(children)};
  }

  int floor_clicks_ = 0;
};

TEST_F(ButtonTest, APushButtonShowsWhetherTheHeldTouchIsInsideAndReleasesOnlyInside) {
  int commands = 0;
  // The lambda holds a reference to the local counter, which therefore has to live as long as the
  // window can still send touches.
  ButtonDesc desc = Push("ok");
  desc.command = [&](const engine::TouchEvent&) { return ++commands > 0; };
  Build(Scene(testing::Children(Button(desc))));

  Touch(TouchPhase::kBegan, 200, 100);
  EXPECT_THAT(Shown("ok"), ElementsAre(false, true, false));
  Touch(TouchPhase::kMoved, 400, 100);
  EXPECT_THAT(Shown("ok"), ElementsAre(true, false, false));
  Touch(TouchPhase::kMoved, 250, 120);  // on the edge counts as inside
  EXPECT_THAT(Shown("ok"), ElementsAre(false, true, false));
  // The release point differs from the press point but lies within x 150..250 and y 80..120, so
  // the command runs.
  Touch(TouchPhase::kEnded, 210, 90);
  EXPECT_THAT(Shown("ok"), ElementsAre(true, false, false));
  EXPECT_EQ(commands, 1);

  Touch(TouchPhase::kBegan, 200, 100);
  Touch(TouchPhase::kMoved, 400, 100);
  // This release is 150 to the right of the button's edge, so the count stays at 1.
  Touch(TouchPhase::kEnded, 400, 100);
  EXPECT_EQ(commands, 1);
  // The focus kept the moves and the releases from the scene below; the press itself is the button's.
  EXPECT_EQ(floor_clicks_, 0);
}

TEST_F(ButtonTest, OnEventReplacesThePressAndReleaseCallbacks) {
  std::vector<std::pair<ButtonPhase, double>> events;
  int others = 0;
  ButtonDesc desc = Push("ok");
  // Both callbacks share one counter, so a zero at the end shows that neither ran once onEvent was
  // set.
  desc.touch = desc.command = [&](const engine::TouchEvent&) { return ++others > 0; };
  desc.onEvent = [&](const ButtonEvent& e) {
    events.emplace_back(e.phase, e.id.AsNumber());
    return true;
  };
  // The id travels with the events: the 7 set here is read back as the number 7.0 for the press
  // and for the release.
  desc.id = 7;
  Build(Scene(testing::Children(Button(desc))));
  Tap(200, 100);
  EXPECT_THAT(events,
              ElementsAre(std::pair{ButtonPhase::kPress, 7.0}, std::pair{ButtonPhase::kRelease, 7.0}));
  EXPECT_EQ(others, 0);
}

TEST_F(ButtonTest, APressThatItsCallbackRefusesReachesTheSceneBelow) {
  struct Case {
    const char* what;
    // Empty means that no press callback is set, which differs from one returning false: without a
    // callback the button keeps the press, and just the explicit refusal lets it through.
    std::optional<bool> pressResult;
    int floorClicks;
  };
  for (const Case& c : {Case{"refused", false, 1}, Case{"used", true, 0}, Case{"no press callback", {}, 0}}) {
    ButtonDesc desc = Push("ok");
    // The result is copied into the lambda, so the callback does not depend on the loop's case
    // object.
    if (c.pressResult) desc.touch = [result = *c.pressResult](const engine::TouchEvent&) { return result; };
    Build(Scene(testing::Children(Button(desc))));
    floor_clicks_ = 0;
    Tap(200, 100);
    EXPECT_EQ(floor_clicks_, c.floorClicks) << c.what;
    // The next round builds a window with the same item names, so the old items and the window's
    // two groups are taken off the stage and the removals flushed first.
    gSDK::RemoveObject("ok");
    gSDK::RemoveObject("floor");
    engine::Stage().Remove(*TGameWindow.object());
    engine::Stage().Remove(*TGameWindow.cursors());
    engine::FlushRemovals();
  }
}

TEST_F(ButtonTest, TappingAToggleLeavesItsStateToItsCommand) {
  // This toggle has no command, which makes it the control case: whatever state it has after a tap
  // comes from the button itself.
  auto plain = Toggle("plain");
  ButtonDesc first = Toggle("first", 200), second = Toggle("second", 300);
  // A pair of radio buttons: the released one goes on, the other off.
  first.command = [](const engine::TouchEvent&) {
    // The command sets both states explicitly. Nothing in the descriptors links the two toggles,
    // so leaving out one of these calls would leave both on or both off after some taps.
    SetButtonToggleState("first", true);
    SetButtonToggleState("second", false);
    return true;
  };
  second.command = [](const engine::TouchEvent&) {
    SetButtonToggleState("second", true);
    SetButtonToggleState("first", false);
    return true;
  };
  Build(Scene(testing::Children(Button(plain), Button(first), Button(second))));

  // Children: off, pressed while off, on, pressed while on.
  Touch(TouchPhase::kBegan, 200, 100);
  EXPECT_THAT(Shown("plain"), ElementsAre(false, true, false, false));
  Touch(TouchPhase::kMoved, 400, 100);
  EXPECT_THAT(Shown("plain"), ElementsAre(true, false, false, false));
  // The touch left the button and is released inside again. That is a valid release, yet the state
  // stays off because no command changes it.
  Touch(TouchPhase::kEnded, 200, 100);
  EXPECT_FALSE(GetButtonToggleState("plain"));
  EXPECT_THAT(Shown("plain"), ElementsAre(true, false, false, false));

  Tap(200, 200);
  EXPECT_TRUE(GetButtonToggleState("first"));
  EXPECT_THAT(Shown("first"), ElementsAre(false, false, true, false));
  Touch(TouchPhase::kBegan, 200, 200);
  // The press picture depends on the state: the first toggle is on now, so the fourth child shows
  // instead of the second.
  EXPECT_THAT(Shown("first"), ElementsAre(false, false, false, true));
  Touch(TouchPhase::kEnded, 200, 200);
  // Tapping the second toggle runs its command, which also switches the first one off.
  Tap(200, 300);
  EXPECT_FALSE(GetButtonToggleState("first"));
  EXPECT_TRUE(GetButtonToggleState("second"));
  EXPECT_EQ(floor_clicks_, 0);
}

TEST_F(ButtonTest, HoverShowsTheOverImageUnlessTheButtonIsInactive) {
  std::vector<std::string> calls;
  ButtonDesc desc = Push("ok");
  desc.onEnter = [&](engine::Group& b) { calls.push_back("enter " + b.name); };
  desc.onLeave = [&](engine::Group& b) { calls.push_back("leave " + b.name); };
  int commands = 0;
  desc.command = [&](const engine::TouchEvent&) { return ++commands > 0; };
  Build(Scene(testing::Children(Button(desc))));

  Hover(200, 100);
  EXPECT_THAT(Shown("ok"), ElementsAre(false, false, true));
  Hover(205, 100);  // now over the over image, which looks the same
  EXPECT_THAT(Shown("ok"), ElementsAre(false, false, true));
  Hover(600, 600);
  EXPECT_THAT(Shown("ok"), ElementsAre(true, false, false));
  // One visit gives two pairs of calls. The over image replaces the normal one under the pointer,
  // so the move from x 200 to 205 counts as a leave and a fresh enter. Callbacks must therefore
  // cope with being repeated while the pointer stays on the button.
  EXPECT_THAT(calls, ElementsAre("enter ok", "leave ok", "enter ok", "leave ok"));

  // The pointer is off the button at this point, so the next Hover is a real entry, and the normal
  // image shows that an inactive button ignores it.
  SetButtonActive("ok", false);
  Hover(200, 100);
  Tap(200, 100);
  EXPECT_THAT(Shown("ok"), ElementsAre(true, false, false));
  EXPECT_EQ(commands, 0);
  EXPECT_EQ(floor_clicks_, 0);  // swallowed
}

TEST_F(ButtonTest, TheTouchLockSwallowsButtons) {
  int commands = 0;
  ButtonDesc push = Push("ok"), toggle = Toggle("toggle", 300);
  // One counter serves the push button and the toggle, so zero covers both.
  push.command = toggle.command = [&](const engine::TouchEvent&) { return ++commands > 0; };
  Build(Scene(testing::Children(Button(push), Button(toggle))));
  // The lock is set after the window is built. Locked buttons still stop the touches, as the floor
  // count of zero shows; they just do not run their commands.
  TGameWindow.LockListeners(true);
  Tap(200, 100);
  Tap(200, 300);
  EXPECT_EQ(commands, 0);
  EXPECT_EQ(floor_clicks_, 0);
  EXPECT_THAT(Shown("ok"), ElementsAre(true, false, false));
}

TEST_F(ButtonTest, PressingAButtonEndsAPinch) {
  Build({.multitouch = true, .children = testing::Children(Window("gamescene", {}), Button(Push("ok")))});
  // The last argument identifies the finger. This one lands outside the button, on the scene, and
  // starts the gesture.
  Touch(TouchPhase::kBegan, 600, 600, 1);
  EXPECT_TRUE(IsGestureUnderway());
  Touch(TouchPhase::kBegan, 200, 100, 2);
  EXPECT_TRUE(IsGestureUnderway());  // a second finger belongs to the pinch
  Touch(TouchPhase::kEnded, 200, 100, 2);
  Touch(TouchPhase::kEnded, 600, 600, 1);
  // Fingers 1 and 2 are both up by now, so this is a lone press on the button and not a second
  // finger of the gesture.
  Touch(TouchPhase::kBegan, 200, 100, 3);
  EXPECT_FALSE(IsGestureUnderway());
}

TEST_F(ButtonTest, LabelsSitOnTheButtonAsTheirKindWants) {
  ButtonDesc push = Push("ok"), toggle = Toggle("sound", 300);
  // "label_continue" is a key that is looked up and shows as "Continue". Text that starts with "#"
  // is shown as it stands, with the mark kept, as "#raw" below confirms.
  push.label = "label_continue";
  push.font = FontSpec{.face = std::string(kSystemFontBold), .size = 17, .offset = 3};
  toggle.label = "#Sound effects";
  Build(Scene(testing::Children(Button(push), Button(toggle))));

  // A push label is centred with its top-left corner on whole pixels, moved down by the offset.
  const auto label = [](const char* name) -> engine::Text& {
    const auto& button = static_cast<const engine::Group&>(*gSDK::GetObject(name));
    // The label is taken to be the last child, after the images. It is looked up afresh after
    // SetButtonLabel, because relabelling replaces the text and a reference from before must not
    // be used again.
    return static_cast<engine::Text&>(*button.children().back());
  };
  engine::Text& continueText = label("ok");
  EXPECT_EQ(continueText.text(), "Continue");
  EXPECT_EQ(continueText.fontSize(), 17);
  EXPECT_EQ(continueText.x, std::round(continueText.x));
  // Rounding the corner can shift the centre by up to half a pixel: a text 61 wide would ideally
  // start at -30.5, which is not a whole pixel. The vertical check first takes off the offset of
  // 3.
  EXPECT_LE(std::abs(continueText.x + continueText.width() / 2), 0.5f);
  EXPECT_LE(std::abs(continueText.y - 3 + continueText.height() / 2), 0.5f);

  SetButtonLabel("ok", "#raw");
  EXPECT_EQ(label("ok").text(), "#raw");
  // Three images and one label make four children; a label left behind would make five.
  EXPECT_EQ(static_cast<const engine::Group&>(*gSDK::GetObject("ok")).size(), 4u);  // the old label is gone

  // A toggle label starts at the off image's left edge, in the default label font.
  engine::Text& soundText = label("sound");
  EXPECT_EQ(soundText.fontSize(), 20);
  // The bounds are in content coordinates, so the left edge is 200 - 50 = 150, whereas y is
  // relative to the button's own centre and is 0 there.
  EXPECT_FLOAT_EQ(soundText.ContentBounds().xMin, 150);
  EXPECT_FLOAT_EQ(soundText.y, 0);
  // Relabelled (a change of language), it starts there again.
  SetButtonLabel("sound", "#Sounds and noises");
  EXPECT_EQ(label("sound").text(), "#Sounds and noises");
  // The new text has another width, so keeping the old centre would move the left edge away from
  // 150.
  EXPECT_FLOAT_EQ(label("sound").ContentBounds().xMin, 150);
}

TEST_F(ButtonTest, BuildingProblemsAreReported) {
  // A nameless button is logged and gives null instead of throwing, unlike the missing picture at
  // the end of this test.
  EXPECT_EQ(Button({.graphics = {"ui/ok"}}), nullptr);
  EXPECT_THAT(logged(), Contains("Button without name"));

  Build(Scene(testing::Children(
      Button({.name = "plain", .graphics = {"ui/ok", "ui/ok_pressed"}, .x = 200, .y = 100}))));
  EXPECT_THAT(logged(), Contains("WARNING: Button without over image: plain"));
  Hover(200, 100);
  // An empty group stands in for the over image: the button shows nothing while hovered.
  EXPECT_THAT(Shown("plain"), ElementsAre(false, false, true));

  // "floor" exists but is no button; the name is reported as unknown instead of the item being
  // treated as one.
  SetButtonToggleState("floor", true);
  EXPECT_THAT(logged(), Contains("SetButtonToggleState: Unknown button name 'floor'"));
  EXPECT_THROW(Button({.name = "broken", .graphics = {"ui/missing"}}), engine::FatalError);
}

}  // namespace
}  // namespace tessel
