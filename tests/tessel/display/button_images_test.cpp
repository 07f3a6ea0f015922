/*
 * Loads widget pictures from a temporary resource folder through a headless engine. A plain PNG
 * must keep its pixel size, one stored only as an "@2x" file must come back at half size, and a
 * missing one must throw an error naming the path that was asked for.
 */
#include "tessel/display/button_images.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/screenshot.h"
#include "engine/video.h"
#include "support/temporary_folder.h"

namespace tessel {
namespace {

TEST(WidgetPictures, TheEngineLoadsThemFromTheResourcesAndAMissingOneStopsTheGame) {
  engine::SetLogEcho(false);
  const test_support::TemporaryFolder resources;
  ASSERT_TRUE(engine::SavePng(engine::Pixels(30, 12), (resources.path() / "ok.png").string()));
  const engine::Video video(
      {.width = 64, .height = 48, .device = engine::DeviceShape::kWholeWindow, .headless = true});
  // The resource directory is one engine-wide setting, so it is kept here and put back at the end
  // for whatever runs next.
  const std::filesystem::path previous = engine::ResourceDirectory();
  engine::SetResourceDirectory(resources.path());

  const auto image = LoadWidgetImage("ok.png");
  EXPECT_EQ(image->width(), 30);
  EXPECT_EQ(image->height(), 12);
  // Detailed art is baked at 2x only, and shown at half its pixel size.
  std::filesystem::create_directories(resources.path() / "ui");
  ASSERT_TRUE(engine::SavePng(engine::Pixels(40, 24), (resources.path() / "ui/detailed@2x.png").string()));
  const auto detailed = LoadWidgetImage("ui/detailed.png");
  // The path asked for has no suffix, and the 40 x 24 file reports 20 x 12.
  EXPECT_EQ(detailed->width(), 20);
  EXPECT_EQ(detailed->height(), 12);
  try {
    LoadWidgetImage("ui/missing.png");
    ADD_FAILURE() << "a missing picture must stop the game";
  } catch (const engine::FatalError& error) {
    EXPECT_STREQ(error.what(), "ERROR: Uknown image 'ui/missing.png'");
  }
  engine::SetResourceDirectory(previous);
}

}  // namespace
}  // namespace tessel
