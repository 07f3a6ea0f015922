/*
 * Works the console dialog through taps and drags and checks what it shows, which hooks it calls
 * and how it changes the game mode and the zoom. StartUp builds the interface with the dialog
 * hidden, and gConsole.Enable opens or closes it. The dialog acts on the game through the hooks of
 * the global gConsole, which here only count or record, so a requested reload leaves the scene as
 * it is.
 */
#include "interface/console_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialogs_fixture.h"
#include "tessel/base/content_area.h"

namespace ui {
namespace {

class ConsoleTest : public testing::DialogsTest {
 protected:
  ConsoleTest() {
    gConsole.hooks.reloadScene = [this](const std::string& scene) { reloads.push_back(scene); };
    gConsole.hooks.setRechargeTimes = [this] { ++rechargeChanges; };
  }

  // A zoomable picture in the scene, as a scene with a game scene has it.
  void AddGameScene() {
    AddToScene(tessel::RectItem({.name = "gamescene", .w = 1024, .h = 768}));
    tessel::TGameWindow.SetGameScene("gamescene", nullptr);
  }

  std::vector<std::string> reloads;
  int rechargeChanges = 0;
};

TEST_F(ConsoleTest, OpensWithoutTheSkipWhenNoSearchRunsAndItsCloseButtonsHideIt) {
  int skips = 0, hints = 0;
  bool searching = false;
  // The hooks capture by reference, so setting searching further down changes the answer the next
  // time the console opens.
  gConsole.hooks.searchRunning = [&] { return searching; };
  gConsole.hooks.skipSearch = [&] { ++skips; };
  gConsole.hooks.hintAction = [&] { ++hints; };
  StartUp();
  EXPECT_FALSE(Shown("console_dialog"));

  gConsole.Enable(true);
  EXPECT_TRUE(Shown("console_dialog"));
  EXPECT_FALSE(Shown("skip_ispy"));
  // Multitouch is off while the dialog is open and must come back when it closes, or the scene
  // could no longer be pinched.
  EXPECT_FALSE(tessel::TGameWindow.multitouchListening());
  TapItem("console_resume");
  EXPECT_FALSE(Shown("console_dialog"));
  EXPECT_TRUE(tessel::TGameWindow.multitouchListening());

  searching = true;
  gConsole.Enable(true);
  TapItem("skip_ispy");
  EXPECT_FALSE(Shown("console_dialog"));
  EXPECT_EQ(skips, 1);

  gConsole.Enable(true);
  TapItem("hint");
  EXPECT_FALSE(Shown("console_dialog"));
  EXPECT_EQ(hints, 1);

  gConsole.Enable(true);
  TapItem("execute");
  EXPECT_TRUE(Shown("console_dialog")) << "execute does nothing";
  TapItem("restartlevel");
  EXPECT_TRUE(Shown("console_dialog")) << "a reload keeps the console open";
  // One entry only: neither execute nor the buttons that closed the dialog asked for a reload.
  EXPECT_EQ(reloads, std::vector<std::string>{"hall"});
}

TEST_F(ConsoleTest, TheModeButtonShowsTheModeAndSwitchesItWithAReload) {
  state::gGameState.Set("GameMode", state::GameMode::EXPERT);
  StartUp("ring");
  gConsole.Enable(true);
  EXPECT_TRUE(Shown("gm_expert"));
  EXPECT_FALSE(Shown("gm_regular"));

  TapItem("gm_expert");
  EXPECT_EQ(state::gGameState.Mode(), state::GameMode::REGULAR);
  // The recharge times depend on the mode, so a switch has to set them again besides reloading the
  // scene.
  EXPECT_EQ(rechargeChanges, 1);
  EXPECT_EQ(reloads, std::vector<std::string>{"ring"});
  EXPECT_TRUE(Shown("console_dialog"));
  EXPECT_TRUE(Shown("gm_regular"));

  TapItem("gm_regular");
  EXPECT_EQ(state::gGameState.Mode(), state::GameMode::EXPERT);
  EXPECT_TRUE(Shown("gm_expert"));
  EXPECT_EQ(reloads.size(), 2u);
}

TEST_F(ConsoleTest, TheZoomSliderReachesOneMoreThanItsFactorAboutTheCentre) {
  // The far end gives 1 plus the factor: a factor of 1 zooms to 2, one of 1.0666666 to 2.0666666.
  for (const auto& [scaleY, zoom] : {std::pair{1.f, 2.f}, std::pair{1.5f, 2.0666666f}}) {
    SCOPED_TRACE(scaleY);
    tessel::gContentArea = {.scaleY = scaleY};
    StartUp();
    AddGameScene();
    gConsole.Enable(true);
    EXPECT_DOUBLE_EQ(SliderValue("zoomslider"), 0);
    Drag("zoomslider", 1);
    EXPECT_FLOAT_EQ(tessel::TGameWindow.GetZoom().x, zoom);
    EXPECT_FLOAT_EQ(tessel::TGameWindow.GetZoom().y, zoom);
    EXPECT_LE(zoom, tessel::TGameWindow.maxZoom);
    // The design centre stays where it was on the screen.
    const engine::Point centre = tessel::TGameWindow.ZoomPosition(512, 384, true);
    EXPECT_FLOAT_EQ(centre.x, 512);
    EXPECT_FLOAT_EQ(centre.y, 384);

    // Reopened, the thumb stands where it zooms to the scene's zoom: a press alone keeps it.
    Drag("zoomslider", 0.5);
    const float half = tessel::TGameWindow.GetZoom().x;
    // Zoom is linear in the slider: with an end of 2, the middle gives (2 + 1) / 2 = 1.5.
    EXPECT_FLOAT_EQ(half, (zoom + 1) / 2);
    gConsole.Enable(false);
    gConsole.Enable(true);
    // Opening works backwards from the zoom: (1.5 - 1) / 1 puts the thumb at 0.5.
    EXPECT_NEAR(SliderValue("zoomslider"), 0.5, 1e-6);
    const engine::Point thumb = tessel::gSDK::GetObject("zoomslider")->LocalToContent({0, 0});
    engine::DispatchTouch({.phase = engine::TouchPhase::kBegan, .point = thumb, .start = thumb});
    EXPECT_FLOAT_EQ(tessel::TGameWindow.GetZoom().x, half);
    // Ends the press, so that no touch is left open when the window goes and the next round
    // starts.
    engine::DispatchTouch({.phase = engine::TouchPhase::kCancelled, .point = thumb, .start = thumb});
    RemoveRootWindow();
  }
}

TEST_F(ConsoleTest, WithoutTheDebugFlagThereIsNoConsole) {
  tessel::dDebug = false;
  // Dialog() returns null here, and Enable has to cope with that.
  EXPECT_EQ(gConsole.Dialog(), nullptr);
  gConsole.Enable(true);  // nothing to show, and nothing logged
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace ui
