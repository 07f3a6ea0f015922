/*
 * Builds items from descriptors over picture files written for the test, then checks their
 * placement, size, input and animation. A descriptor with plain graphics gives a still image,
 * while one with an atlas or a slicer gives a sprite that the sequencer plays. Sprites of one
 * atlas share a registered sheet, which lasts until ReleaseAnimations unless it was marked
 * persistent. Pictures have to be written before the builder that reads them is called.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "pictures_fixture.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/atlas.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/sequencer.h"

namespace tessel {
namespace {

using GameItems = testing::PicturesTest;

// Three frames of 20 x 10 side by side, which fit the 60 x 10 pictures written next to this text.
constexpr const char* kFlag = R"(<TextureAtlas>
  <SubTexture name="wave_1" x="0" y="0" width="20" height="10"/>
  <SubTexture name="wave_2" x="20" y="0" width="20" height="10"/>
  <SubTexture name="wave_3" x="40" y="0" width="20" height="10"/>
</TextureAtlas>)";

TEST_F(GameItems, TheCornerGivesTheCentreAndScalingKeepsIt) {
  WritePng("props/crate.png", 100, 50);
  auto* crate = Show(GameItem({.name = "crate", .graphics = "crate", .base = "props", .x = 10, .y = 20}));
  auto* small = Show(GameItem({.name = "small", .graphics = "props/crate", .scale = 0.5f, .x = 10, .y = 20}));
  // The descriptor's x and y name the top-left corner, but the object is placed by its centre: 10
  // + 100 / 2 = 60 and 20 + 50 / 2 = 45.
  EXPECT_EQ(crate->x, 60);
  EXPECT_EQ(crate->y, 45);
  EXPECT_EQ(small->x, 60);
  EXPECT_EQ(small->y, 45);
  // The centre is worked out from the unscaled size, so a half-size crate, 50 wide, starts at 60 -
  // 25 = 35 and not at the corner's 10.
  EXPECT_EQ(small->ContentBounds().xMin, 35);

  SetPosition("crate", 0, 0);
  // Moving the item leaves the position it was built at untouched, so these still hold the first
  // centre.
  EXPECT_EQ(GetProperty("crate", "init_pos_x"), Value(60));
  EXPECT_EQ(GetProperty("crate", "init_pos_y"), Value(45));
  EXPECT_EQ(GetFrameCount("crate"), 0);
}

TEST_F(GameItems, SizesAndLooksComeFromTheDescriptor) {
  WritePng("props/crate.png", 100, 50);
  auto* item = Show(GameItem({.name = "crate",
                              .graphics = "props/crate",
                              .w = 40,
                              .scale = 2,
                              .yScale = 3,
                              .blendMode = engine::BlendMode::kAdd,
                              .visible = false,
                              .rotation = 15,
                              .alpha = 0.5f,
                              .color = engine::Color{1, 0, 0, 0.5f}}));
  EXPECT_EQ(item->width(), 40);
  // Just the width is given, so the height is the picture's own.
  EXPECT_EQ(item->height(), 50);
  // The centre comes from the given width before scaling, 40 / 2 = 20, although the item shows
  // twice as wide.
  EXPECT_EQ(item->x, 20);
  EXPECT_EQ(item->xScale, 2);
  // A separate yScale wins over the common scale of 2 for that axis.
  EXPECT_EQ(item->yScale, 3);
  EXPECT_EQ(item->blend, engine::BlendMode::kAdd);
  EXPECT_FALSE(item->visible);
  EXPECT_EQ(item->rotation, 15);
  EXPECT_EQ(item->alpha, 0.5f);
  EXPECT_EQ(item->fill, (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(GameItems, ATriggerOverTheContentTakesTouchesAndAProxyNone) {
  gContentArea.width = 1366;
  gContentArea.height = 768;
  std::vector<std::string> clicks;
  // The comma makes the hook return false after recording, so a click is refused and goes on to
  // items below. Had the proxy taken touches as well, its name would be in the list too.
  TGameWindow.OnClick = [&] { return clicks.push_back(gGameWindow.OnClick), false; };
  auto* proxy = Show(GameItem({.name = "proxy_interface", .proxy = true, .w = kMax, .h = kMax}));
  auto* trigger = Show(GameItem({.name = "catcher", .trigger = true, .w = kMax, .h = kMax}));
  // kMax stands for the content area's size, so the area has to be set before the items are built.
  EXPECT_EQ(trigger->width(), 1366);
  EXPECT_EQ(trigger->x, 683);
  // The trigger is hidden and still takes the touch below, so being visible is not what decides
  // its input.
  EXPECT_FALSE(trigger->visible);
  EXPECT_FALSE(proxy->visible);
  engine::DispatchTouch({.phase = engine::TouchPhase::kBegan, .point = {1300, 700}});
  EXPECT_EQ(clicks, (std::vector<std::string>{"catcher"}));
}

TEST_F(GameItems, AnItemWithNothingToShowBuildsNothing) {
  EXPECT_EQ(GameItem({}), nullptr);
  EXPECT_EQ(GameItem({.name = "empty"}), nullptr);
  EXPECT_EQ(Bitmap({}), nullptr);
  EXPECT_EQ(Bitmap({.name = "sign"}), nullptr);
  // The name is checked first: the wholly empty descriptors lack graphics too, but log just the
  // missing name.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"GameItem without name", "GameItem without graphics: empty",
                                      "Bitmap without name", "Bitmap without image: sign"}));
}

TEST_F(GameItems, ABitmapIsAnImageWithoutInput) {
  WritePng("sign.png", 30, 20);
  auto* sign = Show(Bitmap({.name = "sign", .image = "sign", .x = 5, .y = 5, .rotation = 90}));
  // The corner (5, 5) plus half of 30 x 20 gives (20, 15); the rotation turns the image about that
  // centre and does not shift it.
  EXPECT_EQ(sign->x, 20);
  EXPECT_EQ(sign->y, 15);
  EXPECT_EQ(sign->rotation, 90);
  EXPECT_FALSE(sign->touch);
  EXPECT_EQ(gSDK::GetObject("sign"), sign);
}

TEST_F(GameItems, SpritesOfOneAtlasShareItsSheetAndPlayThroughTheSequencer) {
  WriteText("scene/flag.xml", kFlag);
  WritePng("scene/flag.png", 60, 10);
  auto* first = Show(GameItem({.name = "flag_1", .animation = "flag", .base = "scene"}));
  auto* second = Show(GameItem({.name = "flag_2", .animation = "scene/flag", .w = 40, .h = 30}));
  const auto& sprite = static_cast<const engine::Sprite&>(*first);
  // "flag" with the base "scene" and the full path "scene/flag" lead to the same atlas, so both
  // sprites hold the same sheet.
  EXPECT_EQ(sprite.sheet(), static_cast<const engine::Sprite&>(*second).sheet());
  EXPECT_EQ(GetFrameCount("flag_2"), 3);
  EXPECT_EQ(GetProperty("flag_1", "animation"), Value("scene/flag"));
  // A sprite reaches its given size by scaling its 20 x 10 frame: 40 / 20 = 2 and 30 / 10 = 3.
  EXPECT_EQ(second->xScale, 2);
  EXPECT_EQ(second->yScale, 3);
  EXPECT_EQ(second->x, 20) << "a sized sprite centres on its given size";

  PlayAnimation("flag_1", SequenceDef{.name = "flag_wave", .start = 1, .count = 2, .time = 0.0});
  EXPECT_TRUE(gSDK::IsPlayingAnimation("flag_1"));
  gSequencer.update(10);
  EXPECT_EQ(sprite.frame(), 2);
  StopAnimation("flag_1");
  // The update after the stop has to leave the frame alone; the sequence would otherwise go on.
  gSequencer.update(10);
  EXPECT_EQ(sprite.frame(), 2);
  SetFrame("flag_1", GetFrameIndex("scene/flag", "wave_3"));
  // Frame numbers start at 1, so the third entry of the atlas is frame 3.
  EXPECT_EQ(GetFrame("flag_1"), 3);

  gSDK::RemoveObject("flag_1");
  // A name whose object is gone can still be asked about and answers false.
  EXPECT_FALSE(gSDK::IsPlayingAnimation("flag_1"));
  // Registered animations outlive the items that use them, so they are released here for the tests
  // that follow.
  gSDK::ReleaseAnimations();
}

TEST_F(GameItems, ASlicerCutsTheSpritesFramesFromItsPicture) {
  WritePng("gauge.png", 4, 3);
  auto* gauge = Show(GameItem({.name = "gauge", .graphics = "gauge", .slicer = frameslice::Top2Bottom()}));
  const auto& sprite = static_cast<const engine::Sprite&>(*gauge);
  // One frame per pixel row: the 4 x 3 picture gives three frames, with heights 1, 2 and 3.
  ASSERT_EQ(sprite.frameCount(), 3);
  EXPECT_EQ(sprite.sheet()->frame(1).height, 1);
  EXPECT_EQ(sprite.sheet()->frame(3).height, 3);
  EXPECT_EQ(sprite.height(), 2) << "a slice shows twice as tall as it is cut";
  EXPECT_EQ(sprite.width(), 4);
  // The sprite itself has three frames, but GetFrameCount answers from the registered animations
  // and a sliced picture is not among them.
  EXPECT_EQ(GetFrameCount("gauge"), 0) << "no registered animation";
  PlayAnimation("gauge", SequenceDef{.name = "gauge_fill", .start = 1, .count = 2, .loopCount = 1});
  gSequencer.update(10);
  // The sequence covers frames 1 and 2 and runs once, so a long update leaves it resting on the
  // last one.
  EXPECT_EQ(sprite.frame(), 2);
}

TEST_F(GameItems, AfterASwitchAnAtlasIsCutAgainFromItsPictureButNotReparsed) {
  WriteText("scene/banner.xml", kFlag);
  WritePng("scene/banner.png", 60, 10);
  const auto before = GameItem({.name = "banner", .animation = "scene/banner"});
  const auto sheet = static_cast<const engine::Sprite&>(*before).sheet();
  const std::size_t parsed = gSDK::AnimationXMLCache().size();
  // With the description deleted, the second item can be built from the cached parse alone. The
  // picture stays, because the sheet is cut from it again.
  std::filesystem::remove(std::filesystem::path(engine::ResourceDirectory()) / "scene/banner.xml");

  gSDK::ReleaseAnimations();
  const auto after = GameItem({.name = "banner_2", .animation = "scene/banner", .persistant = true});
  // The release dropped the first sheet from the registry, so the same atlas name now gives a new
  // one.
  EXPECT_NE(static_cast<const engine::Sprite&>(*after).sheet(), sheet);
  EXPECT_EQ(gSDK::AnimationXMLCache().size(), parsed);
  // The second item registered the atlas as persistent, so this release has to keep what the first
  // one dropped.
  gSDK::ReleaseAnimations();
  EXPECT_NE(gSDK::GetAnimation("scene/banner"), nullptr) << "registered as persistent";
}

}  // namespace
}  // namespace tessel
