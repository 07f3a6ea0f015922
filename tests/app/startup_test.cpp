/*
 * Runs the whole start-up once as a device and once as a desktop, then checks the stacking order
 * and visibility of what it put into the root window. Depth turns a registered name into a child
 * index, and a higher index lies nearer the front. Start-up changes globals such as the fonts, the
 * localization and the console hooks, so the fixture saves or resets them around the test.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/screen_metrics.h"
#include "engine/system.h"
#include "interface/console_dialog.h"
#include "stage/scene_switch.h"
#include "support/dialogs_fixture.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/strings.h"
#include "tessel/display/resmonitor.h"
#include "tessel/display/text_item_fonts.h"

namespace app {
namespace {

constexpr std::string_view kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<Workbook><Worksheet Name="Strings"><Table>
<Row><Cell><Data>__language__</Data></Cell><Cell><Data>en</Data></Cell></Row>
<Row><Cell><Data>languagename</Data></Cell><Cell><Data>English</Data></Cell></Row>
</Table></Worksheet></Workbook>)";

class Startup : public ui::testing::DialogsTest {
 protected:
  Startup() { files.AddResource("strings.xml", kStrings); }
  ~Startup() override {
    tessel::SetFontFile(tessel::kSystemFont, systemFont_);
    tessel::SetFontFile(tessel::kSystemFontBold, systemFontBold_);
    tessel::Localization = localization_;
    tessel::resmonitor.Release();
    ui::gConsole.hooks = {};
    tessel::SetAudioSettingsSource(nullptr);
    engine::SetOnDevice(false);
  }

  // The position of a registered child among the root window's children.
  static std::size_t Depth(std::string_view name) {
    // The result of IndexOf is dereferenced unchecked, so the name must belong to a direct child
    // of the root window.
    return *tessel::TGameWindow.object()->IndexOf(tessel::gSDK::GetObject(name));
  }

 private:
  // Start-up enters the faces of the resources, which this test has none of.
  const std::string systemFont_ = tessel::FontFile(std::string(tessel::kSystemFont));
  // Member initialisers run before the test body calls RunStartup, so these hold the values from
  // before start-up.
  const std::string systemFontBold_ = tessel::FontFile(std::string(tessel::kSystemFontBold));
  const std::string localization_ = tessel::Localization;
};

TEST_F(Startup, PutsTheOptionsAboveTheScenesAndTheConsoleOnTopWithTheMonitorOffADevice) {
  for (const bool onDevice : {true, false}) {
    SCOPED_TRACE(onDevice);
    RunStartup({.onDevice = onDevice});
    EXPECT_GT(Depth("options_dialog"), Depth("windows_container"));
    EXPECT_LT(Depth("options_dialog"), Depth("fade_screen"));
    EXPECT_GT(Depth("console_dialog"), Depth("curtains_screen"));
    EXPECT_FALSE(Shown("options_dialog"));
    EXPECT_FALSE(Shown("console_dialog"));
    EXPECT_EQ(tessel::IsItemExists("resource_monitor"), !onDevice);
    if (!onDevice) {
      Tap(getScreen.left + 100, getScreen.top + 30);
      EXPECT_TRUE(Shown("console_dialog")) << "a press on the monitor opens the console";
    }
    // Clears this pass's window so that the next pass is measured on objects of its own.
    RemoveRootWindow();
  }
  // Read after the last root window is gone, since the hook lives in the global console and not in
  // the window tree.
  EXPECT_TRUE(ui::gConsole.hooks.reloadScene) << "the stage reaches the console";
}

}  // namespace
}  // namespace app
