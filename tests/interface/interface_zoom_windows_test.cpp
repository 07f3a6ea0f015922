/*
 * Tests the close-up windows of a scene: how they open and close, which presses they take, and how
 * locking or undetecting them changes sparkle, frame and cursor. The fixture builds a real panel
 * with two windows and drives them with taps and hovers on screen positions. The drawer's
 * callbacks write into events, while sceneClicks collects what reaches the scene, so comparing the
 * two lists shows who got a press and in which order. Presses on the shade count as outside
 * presses, and one such press closes a window without opening another.
 */
#include "interface/interface_zoom_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/preset_library.h"
#include "interface/interface_inventory.h"
#include "support/inventory_panel_fixture.h"
#include "tessel/display/atlas.h"
#include "tessel/display/builders.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/pinch.h"
#include "tessel/display/registry.h"

namespace ui {
namespace {

using Names = std::vector<std::string>;

// A scene with two close-ups: the drawer and the locker, each opened by its scene item, each with its
// backdrop over the whole scene. The drawer tells what happens to it.
class ZoomWindowsTest : public testing::InventoryPanelTest {
 protected:
  ZoomWindowsTest() {
    WritePicture("gfx/flare", 8, 8);  // the sparkle's particle
    gfx::InstallPresets([] { return false; });
    // Emitter names carry a running number, so the count has to start afresh for each test;
    // otherwise window_highlight1 would not be the drawer's.
    tessel::gSDK::ReleaseFxLibrary();  // the strike counter from 0
    BuildPanel();
    Rect("background", 0, 0, 1024, 768);
    Rect("drawer", 100, 300, 100, 100);
    Rect("drawer_selection", 95, 295, 110, 110);
    Rect("locker", 700, 500, 100, 100);
    Rect("locker_selection", 695, 495, 110, 110);
    Rect("drawer_shade", 0, 0, 1024, 768);
    Rect("drawer_inside", 300, 200, 400, 300);
    Rect("drawer_key", 400, 300, 50, 50);
    Rect("locker_shade", 0, 0, 1024, 768);
    Rect("locker_inside", 300, 200, 400, 300);

    // The order matters: Init comes first, the windows are added before the drawer gets its
    // callbacks, and Setup comes last, when the items and both windows are in place.
    gWindowManager.Init();
    gWindowManager.AddWindow("drawer", {"drawer_shade", "drawer_inside", "drawer_key"});
    gWindowManager.AddWindow("locker", {"locker_shade", "locker_inside"});
    // Each callback logs the active window as it is at that moment, which shows whether the
    // manager changes it before or after the call.
    gWindowManager.SetupWindow("drawer", {.onOpen = [this] { events.push_back("open:" + Active()); },
                                          .onClick =
                                              [this](const std::string& item) {
                                                events.push_back("click:" + item);
                                                // True means the press is taken. Only the key does
                                                // that, so presses on the shade or the inside go on
                                                // to the items beneath and to the window manager.
                                                return item == "drawer_key";
                                              },
                                          .onClose = [this] { events.push_back("close:" + Active()); }});
    gWindowManager.Setup();
  }
  ~ZoomWindowsTest() override {
    // The emitters and the effect library are global and would otherwise carry over into the next
    // test.
    tessel::Particles.CleanUp();
    tessel::gSDK::ReleaseFxLibrary();
  }

  void Rect(const std::string& name, float x, float y, float w, float h) {
    // Later items lie over earlier ones, so the order of the calls in the constructor is the
    // stacking order: shade, inside, then key.
    AddToGroup(tessel::RectItem({.name = name, .x = x, .y = y, .w = w, .h = h}));
  }
  static std::string Active() { return gWindowManager.GetActiveWindow(); }
  static bool Visible(std::string_view item) { return tessel::GetVisible(item); }
  static bool Sparkles(std::string_view window) {
    // An emitter that does not exist counts as not sparkling, so this cannot tell a missing one
    // from a stopped one.
    return tessel::Particles.EmitterIsActive(SparkleOf(window)).value_or(false);
  }
  // The emitter struck over the window item: the only one above it.
  static std::string SparkleOf(std::string_view window) {
    // Holds only for the first Setup after the counter was reset; a further one strikes new
    // emitters with higher numbers.
    return window == "drawer" ? "window_highlight1" : "window_highlight2";
  }

  Names events;
};

TEST_F(ZoomWindowsTest, APressOnTheItemOpensItsWindowOverTheShadeAndAPressOnTheShadeClosesIt) {
  for (const char* item : {"drawer_shade", "drawer_inside", "drawer_key", "drawer_selection"}) {
    EXPECT_FALSE(Visible(item)) << item;
  }
  // The shade starts fully transparent, so the first opening has something to fade in from.
  EXPECT_EQ(tessel::GetAlpha("drawer_shade"), 0);

  Tap(150, 350);
  EXPECT_EQ(Active(), "drawer");
  EXPECT_EQ(events, (Names{"open:"})) << "not open yet while it opens";
  for (const char* item : {"drawer_shade", "drawer_inside", "drawer_key"}) EXPECT_TRUE(Visible(item)) << item;
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT);
  StepSeconds(0.25);
  // Halfway through the fade: 0.25 s of 0.5 s gives half of the final 0.6.
  EXPECT_NEAR(tessel::GetAlpha("drawer_shade"), 0.3, 0.01);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(tessel::GetAlpha("drawer_shade"), 0.6f);

  Tap(50, 700);  // the shade, with only the scene beneath
  EXPECT_EQ(Active(), "");
  EXPECT_EQ(events, (Names{"open:", "click:drawer_shade", "close:drawer"})) << "still open while it closes";
  for (const char* item : {"drawer_shade", "drawer_inside", "drawer_key"})
    EXPECT_FALSE(Visible(item)) << item;
  EXPECT_EQ(sceneClicks, (Names{"drawer_shade"})) << "the scene beneath does not get the closing press";
}

// Two fingers spread apart in the middle of the screen.
void Pinch() {
  using engine::TouchPhase;
  auto send = [](TouchPhase phase, int id, float x) {
    tessel::PinchListener({.phase = phase, .id = id, .point = {x, 384}, .start = {x, 384}});
  };
  send(TouchPhase::kBegan, 1, 400);
  send(TouchPhase::kBegan, 2, 600);
  // The distance between the fingers grows from 200 to 400, a spread that zooms in when nothing
  // prevents it.
  send(TouchPhase::kMoved, 2, 800);
  send(TouchPhase::kEnded, 2, 800);
  send(TouchPhase::kEnded, 1, 400);
}

TEST_F(ZoomWindowsTest, AnOpenWindowBringsAZoomedViewBackToTheWholeRoomAndKeepsItThere) {
  AddToScene(tessel::RectItem({.name = "gamescene", .w = 1024, .h = 768}));
  tessel::TGameWindow.SetGameScene("gamescene", nullptr);
  tessel::TGameWindow.SetZoom(2, 2, 512, 384);
  ASSERT_TRUE(tessel::TGameWindow.IsZoomed());
  gWindowManager.OnMouseClick("drawer");  // the press, as the click dispatch hands it on
  EXPECT_EQ(Active(), "drawer");
  EXPECT_FALSE(tessel::TGameWindow.IsZoomed());
  Pinch();
  EXPECT_FALSE(tessel::TGameWindow.IsZoomed()) << "zoomed in over an open close-up";

  gWindowManager.CloseActiveWindow();
  // The same gesture as before now zooms, which shows that it was the open window that held the
  // view.
  Pinch();
  EXPECT_TRUE(tessel::TGameWindow.IsZoomed());
}

TEST_F(ZoomWindowsTest, APressInsideThatNothingTakesLeavesTheWindowOpenTillTheNextPressOutside) {
  Tap(150, 350);
  StepSeconds(0.5);  // the shade takes touches once it is seen
  Tap(350, 250);     // the inside, then the shade, then the drawer beneath: all one press
  EXPECT_EQ(Active(), "drawer");
  // No close event: the press hit the inside first, so the shade it reaches afterwards does not
  // count as an outside press.
  EXPECT_EQ(events, (Names{"open:", "click:drawer_inside", "click:drawer_shade"}));
  Tap(410, 310);  // the key, which the scene takes
  EXPECT_EQ(events.back(), "click:drawer_key");
  EXPECT_EQ(Active(), "drawer");
  // Right of the inside, which ends at x 700, so the shade is the first thing hit and the window
  // closes.
  Tap(900, 300);
  EXPECT_EQ(Active(), "");
}

TEST_F(ZoomWindowsTest, APressOnAnotherWindowsItemOnlyClosesTheOpenWindow) {
  Tap(150, 350);
  StepSeconds(0.5);
  // The locker lies under the drawer's shade, so this press is an outside press for the drawer.
  // With the shade gone, the same tap opens the locker.
  Tap(750, 550);
  EXPECT_EQ(Active(), "");
  EXPECT_FALSE(Visible("locker_inside"));
  Tap(750, 550);
  EXPECT_EQ(Active(), "locker");
}

TEST_F(ZoomWindowsTest, AModalWindowStaysOpenAndLetsOutsidePressesThrough) {
  gWindowManager.ModalWindow("drawer", true);
  Tap(150, 350);
  StepSeconds(0.5);
  Tap(50, 700);
  EXPECT_EQ(Active(), "drawer");
  // Compare the closing press of an ordinary window, which stops at the shade; here it goes on to
  // the background.
  EXPECT_EQ(sceneClicks, (Names{"drawer_shade", "background"})) << "not taken by the windows";
  EXPECT_FALSE(gWindowManager.OpenWindow("locker"));
  EXPECT_EQ(Active(), "drawer");
  gWindowManager.ModalWindow("drawer", false);
  // True says the request was used up, not that the locker is open.
  EXPECT_TRUE(gWindowManager.OpenWindow("locker")) << "a name from a task is a press outside";
  EXPECT_EQ(Active(), "") << "closed, and the other one not opened";
}

TEST_F(ZoomWindowsTest, LockedAndUndetectedWindowsNeitherOpenNorSparkle) {
  EXPECT_TRUE(Sparkles("drawer"));
  EXPECT_TRUE(Sparkles("locker"));
  gWindowManager.LockWindow("drawer", true);
  gWindowManager.UndetectWindow("locker", true);
  EXPECT_FALSE(Sparkles("drawer"));
  EXPECT_FALSE(Sparkles("locker"));
  Tap(150, 350);
  Tap(750, 550);
  EXPECT_EQ(Active(), "");
  // Nothing takes these presses, so each one passes through the window's item down to the
  // background.
  EXPECT_EQ(sceneClicks, (Names{"drawer", "background", "locker", "background"}));

  // Hover: the locked one shows its frame and forbids; the undetected one shows nothing.
  Hover(150, 350);
  EXPECT_TRUE(Visible("drawer_selection"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.ZOOM_PROHIB);
  Hover(750, 550);
  EXPECT_FALSE(Visible("drawer_selection"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.DEFAULT) << "the cursor from before the hover";
  EXPECT_FALSE(Visible("locker_selection"));

  // The locker was never locked, so unlocking must not start its sparkle: being undetected is a
  // separate state that still holds it off.
  gWindowManager.LockWindow("locker", false);
  EXPECT_FALSE(Sparkles("locker")) << "still undetected";
  gWindowManager.LockWindow("drawer", false);
  EXPECT_TRUE(Sparkles("drawer"));
  Hover(150, 350);
  EXPECT_EQ(gCursor.Get(), gCursor.type.ZOOM);
  Tap(150, 350);
  EXPECT_EQ(Active(), "drawer");
  EXPECT_FALSE(Visible("drawer_selection"));
}

TEST_F(ZoomWindowsTest, SettingUpAgainLeavesOneSparklePerWindow) {
  gWindowManager.LockWindow("drawer", true);
  // Setup drops the emitters of the first run and strikes new ones while the counter runs on,
  // hence the numbers 3 and 4.
  gWindowManager.Setup();
  EXPECT_FALSE(tessel::gSDK::IsGFXExists("window_highlight1"));
  EXPECT_FALSE(tessel::gSDK::IsGFXExists("window_highlight2"));
  // Compared with false directly, so a missing emitter would fail here; it has to exist and be
  // stopped.
  EXPECT_EQ(tessel::Particles.EmitterIsActive("window_highlight3"), false) << "the drawer is still locked";
  EXPECT_EQ(tessel::Particles.EmitterIsActive("window_highlight4"), true);
}

TEST_F(ZoomWindowsTest, WithAnItemInHandHoverShowsTheFrameAndKeepsTheHeldCursor) {
  gInventory.AddItem("valve");
  gInventory.PickItem("valve");
  Hover(150, 350);
  EXPECT_TRUE(Visible("drawer_selection"));
  // The held item's cursor outranks the zoom cursor, and leaving the drawer must not reset it
  // either.
  EXPECT_EQ(gCursor.Get(), gCursor.type.GRAB);
  Hover(900, 300);
  EXPECT_FALSE(Visible("drawer_selection"));
  EXPECT_EQ(gCursor.Get(), gCursor.type.GRAB);
}

TEST_F(ZoomWindowsTest, ItemsAreFoundInTheirWindows) {
  EXPECT_EQ(gWindowManager.GetItemWindow("drawer_key"), "drawer");
  EXPECT_EQ(gWindowManager.GetItemWindow("door"), "");
  // With no window open, an item that belongs to no window counts as being in the active one.
  // Opening the drawer turns both answers round.
  EXPECT_TRUE(gWindowManager.IsItemInActiveWindow("door"));
  EXPECT_FALSE(gWindowManager.IsItemInActiveWindow("drawer_key"));
  gWindowManager.OpenWindow("drawer");
  EXPECT_FALSE(gWindowManager.IsItemInActiveWindow("door"));
  EXPECT_TRUE(gWindowManager.IsItemInActiveWindow("drawer_key"));
  gWindowManager.CloseActiveWindow();
  EXPECT_EQ(Active(), "");
  // Closing by call runs onClose as well, and the drawer is still the active window at that time.
  EXPECT_EQ(events.back(), "close:drawer");
}

TEST_F(ZoomWindowsTest, TheHintPulseOfAnUndetectedWindowNeverShowsItsFrame) {
  for (const bool undetected : {false, true}) {
    gWindowManager.UndetectWindow("drawer", undetected);
    // Each pass starts from a hidden frame, so a visible one can only come from the hint.
    tessel::EnableWindow("drawer_selection", false);
    gWindowManager.HintWindowSelection("drawer");
    EXPECT_EQ(Visible("drawer_selection"), !undetected);
    StepSeconds(1.5);
    // The pulse changes the alpha in both passes; undetected windows differ only in that the frame
    // stays invisible. It peaks by 1.5 s and is back at 0, with the frame hidden, after 3.1 s.
    EXPECT_FLOAT_EQ(tessel::GetAlpha("drawer_selection"), 1);
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(tessel::GetAlpha("drawer_selection"), 0);
    EXPECT_FALSE(Visible("drawer_selection"));
  }
}

}  // namespace
}  // namespace ui
