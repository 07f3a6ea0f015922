/*
 * Follows a texture atlas from its XML through the animation registry to frame lookups and single
 * images. ParseAnimation reads the frames, LoadAnimation joins them with the picture of the same
 * path into a registered sheet, and the lookups and LoadImage work from that entry. Parsed atlases
 * and registry entries outlive a test, so the tests that load animations release them afterwards.
 */
#include "tessel/display/atlas.h"

#include <gtest/gtest.h>

#include "pictures_fixture.h"
#include "tessel/display/images.h"
#include "tessel/display/sequencer.h"

namespace tessel {
namespace {

using Atlas = testing::PicturesTest;

// The frames differ in tag name, quotes and closing style, with loose text between them, to show
// that an element counts as a frame whatever its tag and that text does not.
constexpr const char* kIcons = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="icons.png">
  <SubTexture name="a" x="0" y="0" width="10" height="12"/>
  some text between frames
  <frame name='b' x='10' y="0" width="10" height="12" rotated="false"></frame>
  <SubTexture name="c" x="20" y="0" width="8" height="12"/>
</TextureAtlas>)";

TEST_F(Atlas, EveryChildOfTheAtlasIsAFrameInDocumentOrder) {
  WriteText("ui/icons.xml", kIcons);
  const ParsedAtlas* atlas = gSDK::ParseAnimation("ui/icons.xml");
  ASSERT_NE(atlas, nullptr);
  ASSERT_EQ(atlas->frames.size(), 3u);
  EXPECT_EQ(atlas->frames[1].name, "b");
  EXPECT_EQ(atlas->frames[1].x, 10);
  EXPECT_EQ(atlas->frames[2].width, 8);
  // The same pointer comes back, so a file rewritten under a path already parsed would not be read
  // again. A test that needs another atlas must use another path.
  EXPECT_EQ(gSDK::ParseAnimation("ui/icons.xml"), atlas) << "parsed once per run";

  // An atlas without frames is still a result, while a missing file gives null and a log line.
  WriteText("ui/empty.xml", "<TextureAtlas></TextureAtlas>");
  EXPECT_TRUE(gSDK::ParseAnimation("ui/empty.xml")->frames.empty());
  EXPECT_EQ(gSDK::ParseAnimation("ui/none.xml"), nullptr);
  EXPECT_EQ(log.Count("ParseAnimation: no texture atlas in 'ui/none.xml'"), 1);
}

TEST_F(Atlas, TheRegistryMapsFrameNamesAndKeepsOnlyPersistentEntriesOverASwitch) {
  WriteText("ui/icons.xml", kIcons);
  WritePng("ui/icons.png", 28, 12);
  gSDK::LoadAnimation("ui/icons", false);
  const AnimationEntry* icons = gSDK::GetAnimation("ui/icons");
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->frames, 3);
  EXPECT_EQ(icons->nameIndices.at("a"), 1);
  EXPECT_EQ(icons->nameIndices.at("b"), 2);
  EXPECT_EQ(icons->nameIndices.at("c"), 3);
  EXPECT_EQ(icons->sheet->frame(3).width, 8);
  // nameIndices and the sheet count frames from 1, but GetFrameIndex counts from 0, so "a" is 1 in
  // the map and 0 here.
  EXPECT_EQ(GetFrameIndex("ui/icons", "a"), 0);
  EXPECT_EQ(GetFrameIndex("ui/icons", "zz"), std::nullopt);

  gSDK::AddAnimation("kept", icons->sheet, 3, {}, true);
  // The second "kept" is refused and the first entry stays, as its 3 frames and its survival of
  // the release show further down.
  gSDK::AddAnimation("kept", nullptr, 1, {}, false);
  gSDK::AddAnimation("", nullptr, 1, {}, false);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Dublicate animation: kept", "Unnamed animation"}));

  gSDK::ReleaseAnimations();
  EXPECT_EQ(gSDK::GetAnimation("ui/icons"), nullptr);
  ASSERT_NE(gSDK::GetAnimation("kept"), nullptr);
  EXPECT_EQ(gSDK::GetAnimation("kept")->frames, 3);
  // An unknown frame of a loaded animation gives no value, but an animation that is not registered
  // is fatal.
  EXPECT_EQ(testing::FatalMessage([] { GetFrameIndex("ui/icons", "a"); }), "GetFrameIndex: ui/icons");
}

TEST_F(Atlas, FrameIndicesFollowTheNumberedNamesAndLoadTheAtlasOnDemand) {
  WriteText("menu/badge.xml", R"(<TextureAtlas>
    <f name="badge_2" x="0" y="0" width="4" height="4"/>
    <f name="badge_1" x="4" y="0" width="4" height="4"/>
    <f name="badge_3" x="8" y="0" width="4" height="4"/>
  </TextureAtlas>)");
  WritePng("menu/badge.png", 12, 4);
  // A count of 3 asks for badge_1 to badge_3 in that order, and each answer is the position in the
  // atlas from 1: badge_1 is the second frame, hence 2 comes first. The folder and the prefix
  // together form the path "menu/badge", which is loaded here because nothing loaded it before.
  EXPECT_EQ(gSDK::GetFrameIndices("menu", 3, "badge"), (std::vector<int>{2, 1, 3}));
  const int numbers[] = {3, 9};
  // A number without a frame is logged and left out, so the result can be shorter than the
  // request.
  EXPECT_EQ(gSDK::GetFrameIndices("menu", numbers, "badge"), (std::vector<int>{3}));
  EXPECT_EQ(log.Count("GetFrameIndices: no frame 'badge_9' in 'menu/badge'"), 1);
  // The pattern is a regular expression and the result follows the atlas order, so badge_2 gives 1
  // and badge_1 gives 2.
  EXPECT_EQ(gSDK::GetFramesByPrefix("menu/badge.xml", "^badge_[12]$"), (std::vector<int>{1, 2}));
  gSDK::ReleaseAnimations();
}

TEST_F(Atlas, AnImageFromAnAnimationFolderIsAFrameOfItsSheet) {
  WriteText("ui/icons.xml", kIcons);
  WritePng("ui/icons.png", 28, 12);
  gSDK::LoadAnimation("ui/icons", false);
  // The extension is ignored when the frame name is matched, and the image has the frame's width
  // of 8, not the sheet's 28.
  const auto image = gSDK::LoadImage("c.png", "ui/icons");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 8);
  EXPECT_EQ(gSDK::LoadImage("zz", "ui/icons"), nullptr);
  gSDK::ReleaseAnimations();
}

}  // namespace
}  // namespace tessel
