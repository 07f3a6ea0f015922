/*
 * Loads small generated pictures by name and checks which file is chosen, what size it shows at
 * and what gets logged. The files differ in width, so the width alone tells which one was loaded.
 */
#include "tessel/display/images.h"

#include <gtest/gtest.h>

#include "pictures_fixture.h"
#include "tessel/base/text_files.h"

namespace tessel {
namespace {

using testing::FatalMessage;
using Images = testing::PicturesTest;

// A null image gives -1, which no picture has, so a failed load fails the comparison instead of
// crashing.
float WidthOf(const std::unique_ptr<engine::Image>& image) {
  return image ? image->width() : -1;
}

TEST_F(Images, APathWithoutExtensionTakesTheConfiguredOneElsePng) {
  WritePng("interface/ingame/black.jpg", 10, 10);
  WritePng("interface/ingame/black.png", 20, 20);
  WritePng("interface/white.png", 30, 30);

  EXPECT_EQ(WidthOf(gSDK::LoadImage("black", "interface/ingame")), 20);
  // The key is folder and name joined, without extension, so both ways of passing the path find
  // it.
  gSDK::FileExtension["interface/ingame/black"] = "jpg";
  EXPECT_EQ(WidthOf(gSDK::LoadImage("black", "interface/ingame")), 10);
  EXPECT_EQ(WidthOf(gSDK::LoadImage("interface/ingame/black")), 10) << "the whole path is what counts";
  gSDK::FileExtension.clear();
  EXPECT_EQ(WidthOf(gSDK::LoadImage("interface/white.png")), 30);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Images, APictureBakedAtTwiceTheSizeShowsAtTheDesignSize) {
  WritePng("prop@2x.png", 80, 40);
  const auto image = gSDK::LoadImage("prop");
  EXPECT_EQ(image->width(), 40);
  EXPECT_EQ(image->height(), 20);
  EXPECT_EQ(image->texture()->pixelWidth(), 80);
}

TEST_F(Images, AMissingPictureIsFatalAndAnOddOneIsReported) {
  EXPECT_EQ(FatalMessage([] { gSDK::LoadImage("ghost", "interface"); }),
            "ERROR: Uknown image 'interface/ghost'");
  WritePng("odd.png", 101, 64);
  EXPECT_EQ(WidthOf(gSDK::LoadImage("odd")), 101);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"ODD image: odd"}));
}

TEST_F(Images, TheGraphicsPrefixComesBeforeTheFolder) {
  WritePng("hd/interface/frame.png", 12, 12);
  gSDK::GraphicsAsset = "hd";
  const auto image = gSDK::LoadImage("frame", "interface");
  // The prefix is global and the fixture does not reset it, so it is cleared before the check.
  gSDK::GraphicsAsset.clear();
  EXPECT_EQ(WidthOf(image), 12);
}

}  // namespace
}  // namespace tessel
