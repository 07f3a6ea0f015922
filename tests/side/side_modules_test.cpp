// The small modules of the side library: the preloader, the store links, the layout builder, physics and
// the movie player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/display_object.h"
#include "side/layout_builder.h"
#include "side/links.h"
#include "side/movie.h"
#include "side/physics.h"
#include "side/resmanager.h"
#include "support/headless_video.h"
#include "support/log_capture.h"
#include "support/temp_files.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"
#include "tessel/display/sdk_listeners.h"

namespace tessel {
namespace {

// Gives each test a headless stage and two small pictures in a temporary resource folder.
class SideModulesTest : public ::testing::Test {
 protected:
  SideModulesTest() {
    test_support::WriteSolidPng((files_.resources() / "a.png").string(), 8, 8, {1, 2, 3, 255});
    test_support::WriteSolidPng((files_.resources() / "b.png").string(), 8, 8, {1, 2, 3, 255});
  }
  circus_test::LogCapture log_;
  circus_test::TempFiles files_;
  test_support::HeadlessVideo video_;
};

TEST_F(SideModulesTest, ThePreloaderLoadsOneResourcePerCallImagesFirst) {
  // The preloader is given this window by name, so the window is put on the stage first.
  video_.Add(Window({.name = "loading"}));
  resmanager::Preloader preloader;
  preloader.Init("loading", true);
  preloader.Load({.images = {"a.png", "b.png"}});
  preloader.Update();
  EXPECT_NE(gSDK::GetObject("preload_image_1"), nullptr);
  EXPECT_EQ(gSDK::GetObject("preload_image_2"), nullptr);
  preloader.Update();
  // Both images are loaded by now, but the animation list has not been passed yet.
  EXPECT_TRUE(preloader.loading());
  preloader.Update();  // the empty animation list takes a call of its own
  EXPECT_FALSE(preloader.loading());
  // A preloaded image stays on the stage as an invisible object.
  EXPECT_FALSE(gSDK::GetObject("preload_image_2")->visible);
}

TEST(StoreLinks, TemplatesComeFromTheSettingsOnly) {
  Table settings;
  settings.Set("microsoft", Table{{"rate", "https://store.example/rate/%s?x=%s"}, {"gift", "ignored"}});
  settings.Set("google", Table{{"moregames", "https://play.example/dev"}});
  const links::StoreLinks lookUp(settings);
  // The suffix replaces the first %s as plain text: its own percent signs are not read as a
  // format, and the second %s stays as it is.
  EXPECT_EQ(lookUp("microsoft", "rate", "%d%n"), "https://store.example/rate/%d%n?x=%s");
  EXPECT_EQ(lookUp("google", "moregames"), "https://play.example/dev");
  // The store is known and has a gift entry, yet that kind yields no link.
  EXPECT_EQ(lookUp("microsoft", "gift"), std::nullopt);
  EXPECT_EQ(lookUp("apple", "moregamesLink"), std::nullopt);
  // Without settings every part of the lookup is missing, and the answer is empty instead of a
  // built-in address.
  EXPECT_EQ(links::StoreLinks()("google", "moregames"), std::nullopt);
}

TEST_F(SideModulesTest, TheLayoutBuilderNamesItemsAfterItsWindowAndReadsAFileOnce) {
  files_.AddResource(
      "rooms/hall.xml",
      "<layout><items><item name=\"a\" x=\"10\" y=\"20\" opacity=\"50\" blend=\"add\"/>"
      "<item name=\"proxy_fx\"/><item name=\"b_alias_2\" x=\"5\"/>"
      "<item name=\"passage_out\" x=\"1\" y=\"2\" width=\"30\" height=\"40\"/></items></layout>");
  std::filesystem::create_directories(files_.resources() / "rooms/hall");
  // Only a.png and b.png exist in the scene's folder, so proxy_fx and passage_out must come about
  // without a picture of their own name, and b_alias_2 too keeps its full name on the stage.
  std::filesystem::copy(files_.resources() / "a.png", files_.resources() / "rooms/hall/a.png");
  std::filesystem::copy(files_.resources() / "b.png", files_.resources() / "rooms/hall/b.png");
  // The group name is joined to this path, giving rooms/hall.xml for the items and rooms/hall for
  // the pictures.
  layout::gScenePath = "rooms/";
  auto* window = video_.Add(layout::AddSceneGroup("hall"));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(gSDK::GetObject("hall_window"), window);
  engine::DisplayObject* a = gSDK::GetObject("hall/a");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->alpha, 1);  // the opacity is the tint's alpha
  EXPECT_NE(gSDK::GetObject("hall/proxy_fx"), nullptr);
  EXPECT_NE(gSDK::GetObject("hall/b_alias_2"), nullptr);
  engine::DisplayObject* passage = gSDK::GetObject("hall/passage_out");
  ASSERT_NE(passage, nullptr);
  // Fails only for a passage that is visible, not transparent and yet closed to hits; a hidden one
  // passes.
  EXPECT_FALSE(passage->visible && passage->alpha > 0 && !passage->hitTestable);
  EXPECT_EQ(layout::LayoutXMLCache().count("rooms/hall.xml"), 1u);
  files_.AddResource("rooms/hall.xml", "<layout><items/></layout>");
  // The file now has no items, so the four must come from the cached first reading.
  EXPECT_EQ(layout::ReadLayout("rooms/hall.xml").size(), 4u);  // the first reading holds for the run
  // The cache is global and would hand this layout to a later test that uses the same path.
  layout::LayoutXMLCache().clear();
}

TEST_F(SideModulesTest, BodiesFallMoveTheirItemsAndPauseHoldsThem) {
  video_.Add(Window({.name = "world",
                     .children = {RectItem({.name = "crate", .x = 100, .y = 0, .w = 20, .h = 20}),
                                  RectItem({.name = "floor", .x = 0, .y = 300, .w = 400, .h = 20})}}));
  Physics physics;
  EXPECT_FALSE(physics.AddBody("crate"));  // no world before Start
  physics.Start();
  ASSERT_TRUE(physics.AddBody("crate"));
  ASSERT_TRUE(physics.AddBody("floor", {.type = BodyType::kStatic}));
  EXPECT_FALSE(physics.AddBody("nothing"));
  // The three points lie on one line and enclose no area. The crate's first body must survive the
  // refusal, as the fall below shows.
  EXPECT_FALSE(physics.AddBody("crate", {.polygon = {{0, 0}, {1, 1}, {2, 2}}}));
  const float start = gSDK::GetObject("crate")->y;
  // Half a second of simulated time.
  for (int i = 0; i < 30; ++i) physics.Step(1 / 60.0);
  const float fallen = gSDK::GetObject("crate")->y;
  EXPECT_GT(fallen, start + 10);
  physics.Pause(true);
  physics.Step(1 / 60.0);
  EXPECT_FLOAT_EQ(gSDK::GetObject("crate")->y, fallen);
  physics.Pause(false);
  // Four more seconds, enough for the crate to land and settle.
  for (int i = 0; i < 240; ++i) physics.Step(1 / 60.0);
  EXPECT_NEAR(gSDK::GetObject("crate")->y, 300 - 10, 2);  // its centre, at rest on the floor
  // Y grows downwards, so a negative impulse throws the crate up.
  physics.ApplyLinearImpulse("crate", 0, -600);
  EXPECT_LT(physics.GetLinearVelocity("crate")->y, 0);
  gSDK::RemoveObject("crate");
  // The body goes with the next Step after its item has left the stage, so HasBody is asked after
  // that step.
  physics.Step(1 / 60.0);
  EXPECT_FALSE(physics.HasBody("crate"));
}

TEST_F(SideModulesTest, AMovieCompletesWhenItsPlayerEndsOrAtOnceWithoutOne) {
  int completed = 0;
  gSDK::PlayMovie("opening", [&] { ++completed; });
  EXPECT_EQ(completed, 1);  // no such file

  // A player that cannot be started gives false, but the callback still runs, so a caller waiting
  // for the movie is not left hanging.
  EXPECT_FALSE(gSDK::PlayMovieFile("x.mp4", [&] { ++completed; }, {{"no-such-player-here", {}}}));
  EXPECT_EQ(completed, 2);

  // The command true exits at once and stands for a movie that ends right away.
  ASSERT_TRUE(gSDK::PlayMovieFile("x.mp4", [&] { ++completed; }, {{"true", {}}}));
  // The end is noticed during an enter-frame dispatch, so frames are sent until the count changes.
  // The bound of 500 frames with 2 ms pauses, about a second or more, keeps a lost completion from
  // looping forever.
  for (int frame = 0; frame < 500 && completed == 2; ++frame) {
    gSDK::DispatchEnterFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(completed, 3);
}

}  // namespace
}  // namespace tessel
