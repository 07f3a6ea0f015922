/*
 * Feeds mouse, finger, key, window and SDL events into an Input and checks what comes out on its
 * two exits: touches that reach a listener on the stage, and everything else, which goes to a
 * sink. Events are queued as they are raised, and the results are checked after Deliver. The sink
 * and the listener write plain strings, so one comparison covers content, order and count. The
 * stage and the keyboard focus are shared beyond a single test, so what a test puts there has to
 * be taken away again.
 */
#include "engine/input.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display_object.h"
#include "engine/text_field.h"

namespace engine {
namespace {

// Puts all callbacks into one list, so a test also sees the order between different kinds, such as
// a resize before an exit.
struct RecordingSink : InputSink {
  std::vector<std::string> calls;
  bool useKeys = true;
  bool OnKey(const KeyEvent& e) override {
    calls.push_back(std::string(e.phase == KeyPhase::kDown ? "down " : "up ") + e.keyName);
    return useKeys;
  }
  void OnPointerMove(Point p) override { calls.push_back(fmt::format("pointer {},{}", p.x, p.y)); }
  void OnResize(int w, int h) override { calls.push_back(fmt::format("resize {}x{}", w, h)); }
  void OnSuspend() override { calls.push_back("suspend"); }
  void OnResume() override { calls.push_back("resume"); }
  void OnExit() override { calls.push_back("exit"); }
  void OnMemoryWarning() override { calls.push_back("memory"); }
};

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return "began";
    case TouchPhase::kMoved:
      return "moved";
    case TouchPhase::kEnded:
      return "ended";
    case TouchPhase::kCancelled:
      return "cancelled";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

// A full-screen listener on the stage that writes down every touch it hears.
class Input_ : public ::testing::Test {
 protected:
  void SetUp() override {
    // Large enough to lie under the points used here, so a missing line means a missing touch and
    // not a miss.
    auto pad = std::make_unique<RectShape>(2000, 2000);
    pad->touch = [this](const TouchEvent& e) {
      // The start point is written too, which shows that it stays fixed while the touch moves.
      touches_.push_back(fmt::format("{} {} {},{} from {},{}", PhaseName(e.phase), e.id, e.point.x, e.point.y,
                                     e.start.x, e.start.y));
      return true;
    };
    // The stage owns the pad from here on; pad_ only borrows it, for TearDown and for tests that
    // swap the listener.
    pad_ = Stage().Insert(std::move(pad));
  }
  void TearDown() override {
    // The listener holds this fixture's address, so a pad left on the stage could call into a
    // destroyed fixture during a later test.
    Stage().Remove(*pad_);
    FlushRemovals();
  }

  RecordingSink sink_;
  // Must stay below sink_: members are built in order of declaration, and this one is given the
  // sink.
  Input input_{sink_};
  DisplayObject* pad_ = nullptr;
  std::vector<std::string> touches_;
};

using Strings = std::vector<std::string>;

// Three moves in one frame collapse into the last, 40,40, while the press keeps its own point. The
// hover report to the sink collapses in the same way.
TEST_F(Input_, ATouchMovesAtMostOncePerFrameToItsLatestPoint) {
  input_.MouseDown({10, 10});
  input_.MouseMove({20, 20});
  input_.MouseMove({30, 30});
  input_.MouseMove({40, 40});
  input_.Deliver();
  EXPECT_EQ(touches_, (Strings{"began 0 10,10 from 10,10", "moved 0 40,40 from 10,10"}));
  EXPECT_EQ(sink_.calls, Strings{"pointer 40,40"});

  // Only the touches are cleared; the sink's list keeps growing and is not checked again here.
  touches_.clear();
  input_.MouseMove({50, 50});
  input_.MouseMove({60, 60});
  input_.MouseUp({60, 60});
  input_.MouseDown({70, 70});  // a second click in the same frame keeps its own lifetime
  input_.MouseMove({80, 80});
  input_.MouseUp({80, 80});
  input_.Deliver();
  // Merging stops at a press or release: the move to 60,60 comes out before its end, and the
  // second click starts afresh from 70,70. Both clicks have id 0, the mouse's.
  EXPECT_EQ(touches_,
            (Strings{"moved 0 60,60 from 10,10", "ended 0 60,60 from 10,10", "began 0 70,70 from 70,70",
                     "moved 0 80,80 from 70,70", "ended 0 80,80 from 70,70"}));
}

// System ids are mapped to small ones: 900 becomes 1 and 901 becomes 2. Lifting 900 frees 1, so
// 902 takes it, while 901 keeps 2 for as long as it is down.
TEST_F(Input_, FingersTakeTheSmallestFreeIdFromOne) {
  input_.FingerDown(900, {1, 1});
  input_.FingerDown(901, {2, 2});
  input_.FingerUp(900, {1, 1});
  input_.FingerDown(902, {3, 3});
  input_.FingerMove(901, {4, 4});
  input_.Deliver();
  EXPECT_EQ(touches_, (Strings{"began 1 1,1 from 1,1", "began 2 2,2 from 2,2", "ended 1 1,1 from 1,1",
                               "began 1 3,3 from 3,3", "moved 2 4,4 from 2,2"}));
}

// Nothing was pressed, so there is no touch to move or end. Only the mouse move leaves a trace, as
// a hover; the finger's move gives none.
TEST_F(Input_, MovesAndEndsOfTouchesNotUnderWayAreDropped) {
  input_.MouseMove({5, 5});
  input_.MouseUp({5, 5});
  input_.FingerMove(7, {5, 5});
  input_.FingerUp(7, {5, 5});
  input_.Deliver();
  EXPECT_TRUE(touches_.empty());
  EXPECT_EQ(sink_.calls, Strings{"pointer 5,5"});  // hover still follows the mouse
}

TEST_F(Input_, SuspendCancelsTouchesUnderWayAndComesOnce) {
  input_.MouseDown({1, 1});
  input_.FingerDown(5, {2, 2});
  input_.FingerMove(5, {3, 3});
  // Both open touches are cancelled at their last known points, so the finger's cancel carries 3,3
  // and not 2,2. The second call finds the input already suspended and adds nothing.
  input_.WindowMinimized();
  input_.WindowMinimized();
  input_.FingerUp(5, {3, 3});  // its end after the cancel is not a second end
  input_.WindowRestored();
  input_.WindowRestored();
  input_.Deliver();
  EXPECT_EQ(touches_, (Strings{"began 0 1,1 from 1,1", "began 1 2,2 from 2,2", "moved 1 3,3 from 2,2",
                               "cancelled 0 1,1 from 1,1", "cancelled 1 3,3 from 2,2"}));
  EXPECT_EQ(sink_.calls, (Strings{"suspend", "resume"}));
  EXPECT_FALSE(input_.IsSuspended());
}

TEST_F(Input_, KeysGoToTheSinkAndRepeatsAreDropped) {
  input_.Key("escape", KeyPhase::kDown);
  // The third argument marks an automatic repeat, which is dropped when no text field has the
  // focus.
  input_.Key("escape", KeyPhase::kDown, true);
  input_.Key("escape", KeyPhase::kUp);
  input_.Key("deleteBack", KeyPhase::kDown);
  input_.WindowResized(800, 600);
  input_.LowMemory();
  input_.CloseRequested();
  input_.Deliver();
  EXPECT_EQ(sink_.calls,
            (Strings{"down escape", "up escape", "down deleteBack", "resize 800x600", "memory", "exit"}));
}

TEST_F(Input_, AFocusedTextFieldTakesTextAndEditingKeysButNotEscape) {
  // The field is never put on the stage; the focus alone brings it the text and keys.
  TextField field(200, 30);
  SetKeyboardFocus(&field);
  input_.TextTyped("Zoë");
  input_.Key("deleteBack", KeyPhase::kDown);
  input_.Key("deleteBack", KeyPhase::kDown, true);  // held: repeats edit too
  input_.Key("deleteBack", KeyPhase::kUp);
  input_.Key("escape", KeyPhase::kDown);
  input_.Deliver();
  // The first press removes the two-byte ë and the repeat removes the o. Neither the presses nor
  // the release show up in the sink, but escape does.
  EXPECT_EQ(field.text(), "Z");
  EXPECT_EQ(sink_.calls, Strings{"down escape"});

  // With no field focused, typed text goes nowhere and deleteBack is an ordinary key for the sink.
  SetKeyboardFocus(nullptr);
  input_.TextTyped("lost");
  input_.Key("deleteBack", KeyPhase::kDown);
  input_.Deliver();
  EXPECT_EQ(field.text(), "Z");
  EXPECT_EQ(sink_.calls, (Strings{"down escape", "down deleteBack"}));
}

TEST_F(Input_, EventsRaisedDuringADeliveryWaitForTheNext) {
  bool injected = false;
  pad_->touch = [&](const TouchEvent& e) {
    touches_.push_back(PhaseName(e.phase));
    // Raised while Deliver is still running. The flag limits it to the first touch, so the release
    // does not raise another.
    if (!injected) input_.MouseUp({0, 0});
    injected = true;
    return true;
  };
  input_.MouseDown({0, 0});
  input_.Deliver();
  // The release is still waiting here; handling it within the same delivery would already show
  // "ended".
  EXPECT_EQ(touches_, Strings{"began"});
  input_.Deliver();
  EXPECT_EQ(touches_, (Strings{"began", "ended"}));
}

// SDL's events reach the same road, through the window-to-content mapping.
TEST_F(Input_, SdlEventsAreMappedToContentAndTakeTheSameRoad) {
  // Halves both coordinates, so the window point 100,60 must arrive as 50,30.
  input_.SetWindowToContent([](Point p) { return Point{p.x / 2, p.y / 2}; });
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 60;
  input_.HandleSystemEvent(e);
  // SDL can report a finger as a mouse too. The same press is sent again under that mark and must
  // not begin a second touch.
  e.button.which = SDL_TOUCH_MOUSEID;  // a finger's mouse echo
  input_.HandleSystemEvent(e);
  // A right button's release must not end the left button's touch, so no "ended" is expected
  // below.
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONUP;
  right.button.button = SDL_BUTTON_RIGHT;
  input_.HandleSystemEvent(right);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  input_.HandleSystemEvent(key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input_.HandleSystemEvent(quit);
  input_.Deliver();
  EXPECT_EQ(touches_, Strings{"began 0 50,30 from 50,30"});
  EXPECT_EQ(sink_.calls, (Strings{"down back", "exit"}));
}

// These strings are what listeners compare against: a text field acts on "deleteBack",
// "deleteForward" and "enter", so changing a name here would break editing there.
TEST(KeyNames, TheGameNamesTheKeysItListensFor) {
  EXPECT_EQ(KeyName(SDLK_ESCAPE), "escape");
  EXPECT_EQ(KeyName(SDLK_AC_BACK), "back");
  EXPECT_EQ(KeyName(SDLK_BACKSPACE), "deleteBack");
  EXPECT_EQ(KeyName(SDLK_DELETE), "deleteForward");
  EXPECT_EQ(KeyName(SDLK_KP_ENTER), "enter");
  EXPECT_EQ(KeyName(SDLK_q), "q");
  EXPECT_EQ(KeyName(SDLK_7), "7");
  EXPECT_EQ(KeyName(SDLK_F10), "f10");
}

}  // namespace
}  // namespace engine
