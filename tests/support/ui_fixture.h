#pragma once

// Interface tests: a resource folder of their own with a platform configuration and small pictures under
// every name the frame, the kit, the cursors and the prompt panel load; a headless video for the pictures,
// a silent mixer for the master volume, the UI kit loaded, and the run's flags set back before and after.
// Frames drive the real tween engine and the master-volume fade.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/mixer.h"
#include "engine/video.h"
#include "support/log_capture.h"
#include "support/temp_files.h"

namespace ui::testing {

class UiTest : public ::testing::Test {
 protected:
  UiTest();
  ~UiTest() override;

  // The root window as start-up builds it: the scene container, the cover "fade_screen" and the curtains.
  // Desktop builds get the pointer layer.
  void BuildRootWindow(bool desktop = true);
  // Drops the root window with the tweens, and sets the run's flags back, for a test that starts again.
  void RemoveRootWindow();
  // Puts an object into the scene container, beneath the frame.
  engine::DisplayObject* AddToScene(std::unique_ptr<engine::DisplayObject> object);

  // An opaque picture of that size in the test's resources; the path without ".png".
  void WritePicture(std::string_view path, int width = 8, int height = 8);
  // An atlas picture of square frames side by side, with its frame list.
  void WriteAtlas(const std::string& path, const std::vector<std::string>& frames, int side);
  // Every picture and atlas that the in-game panel loads, in both worlds' panel folders, the pictures of
  // each folder square at its own side; and the panel's labels in the string table.
  void WritePanelPictures(int lightSide = kLightPanelSide, int abandonedSide = kAbandonedPanelSide);
  static void AddPanelStrings();
  // Rewrites the platform configuration and loads the kit again.
  void WriteConfiguration(std::string_view json);

  // One step of the main loop's engines: the frame clock's step, the tweens, the master-volume fade.
  static void Frame(double ms = kFrameMs);
  static void Frames(int count, double ms = kFrameMs);
  // Frames of kFrameMs until the seconds have passed.
  static void RunSeconds(double seconds);

  // A touch that begins and ends at the content point.
  static void Tap(float x, float y);

  // A frame of 50 ms: the master-volume fade then moves by its full rate.
  static constexpr double kFrameMs = 50;

  // The panel pictures' side in the folder of each world, so that a test sees which folder a picture
  // came from.
  static constexpr int kLightPanelSide = 10, kAbandonedPanelSide = 12;

  circus_test::TempFiles files;
  circus_test::LogCapture log;

 private:
  engine::Video video_{{.width = 1024, .height = 768, .headless = true}};
  engine::Mixer mixer_{{.mode = engine::MixerMode::kSilent, .channels = 8}};
};

// A configuration with every key the kit reads: a desktop build, the faces, a dialog-header offset of 3,
// a plate offset of 2, a help-text offset of 5.
inline constexpr std::string_view kTestConfiguration = R"({
  "desktop": true,
  "font": {"serifRoman": "Serif", "serifBold": "SerifBold", "serifItalic": "SerifItalic",
           "script": "Script", "sansserifRoman": "Sans",
           "offset": {"serifBoldItalic": 5, "serifItalic": 1}},
  "textoffset": {"dialogheader": 3, "billet": 2}
})";

}  // namespace ui::testing
