/*
 * Builds items and windows, which register their names, then removes or rebuilds them and checks
 * the name lookup, the display tree and the log together. Removing a window has to reach its
 * descendants, the objects without names and any running animation. Registering, removing and
 * looking up share one table of names, so a name stays taken until its object is removed.
 */
#include "tessel/display/registry.h"

#include <gtest/gtest.h>

#include "items_fixture.h"
#include "tessel/display/builders.h"
#include "tessel/display/sdk.h"
#include "tessel/display/sequencer.h"

namespace tessel {
namespace {

using Registry = testing::ItemsTest;

// The cast is unchecked, so only objects built as windows may be passed.
engine::Group& AsGroup(engine::DisplayObject* object) {
  return static_cast<engine::Group&>(*object);
}

TEST_F(Registry, TheFirstRegistrationOfANameHoldsAndTheSecondStillShows) {
  // Elements of a braced list are built from left to right, so the coin at index 0 registers first
  // and keeps the name. The second is still shown, but a lookup by name does not reach it.
  auto& hall = AsGroup(Show(Window({.name = "hall",
                                    .children = {RectItem({.name = "coin", .w = 10, .h = 10}),
                                                 RectItem({.name = "coin", .x = 50, .w = 10, .h = 10})}})));
  ASSERT_EQ(hall.size(), 2u);
  EXPECT_EQ(gSDK::GetObject("coin"), hall.child(0));
  EXPECT_EQ(hall.child(1)->name, "coin");
  EXPECT_EQ(log.Count("Dublicate object: coin"), 1);
}

TEST_F(Registry, RemovingAWindowTakesItsWholeTreeAndUnregistersEveryNamedDescendant) {
  auto unnamed = std::make_unique<engine::RectShape>(5.f, 5.f);
  // The reference is taken before the object is moved into the window. It turns false when the
  // object is gone, which is the only way to follow something that has no name.
  const engine::ObjectRef<> unnamed_ref(unnamed.get());
  Show(Window({.name = "hall",
               .children = {Window({.name = "shelf", .children = {RectItem({.name = "coin"})}}),
                            std::move(unnamed), RectItem({.name = "key"})}}));
  // An animation is left playing on the coin, two levels down, so that the removal also has to
  // stop it and drop its shown frame.
  gSequencer.addSequence({.name = "registry_test_loop", .frames = {1, 2}});
  gSequencer.addThread("coin", {});
  gSequencer.prepare("coin", "registry_test_loop");
  gSequencer.play("coin");

  gSDK::RemoveObject("hall");

  for (const char* name : {"hall", "shelf", "coin", "key"}) EXPECT_EQ(gSDK::GetObject(name), nullptr) << name;
  EXPECT_FALSE(unnamed_ref);
  EXPECT_EQ(engine::Stage().size(), 0u);
  EXPECT_FALSE(gSequencer.isPlaying("coin"));
  EXPECT_EQ(gSequencer.shownFrame("coin"), std::nullopt);
}

TEST_F(Registry, ANameFreedByRemovalCanBeRegisteredAgain) {
  Show(RectItem({.name = "lamp"}));
  gSDK::RemoveObject("lamp");
  auto* again = Show(RectItem({.name = "lamp"}));
  EXPECT_EQ(gSDK::GetObject("lamp"), again);
  // An empty log means that the second lamp was not taken for a duplicate.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Registry, UnknownNamesChangeNothingAndOnlyEnableWindowSaysSo) {
  auto* lamp = Show(RectItem({.name = "lamp"}));
  gSDK::RemoveObject("nothing");
  gSDK::AddObject("", lamp);
  EXPECT_EQ(gSDK::GetObject("nothing"), nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(engine::Stage().size(), 1u);

  EnableWindow("nothing", false);
  EXPECT_EQ(log.Count("EnableWindow: Unknown window name 'nothing'"), 1);
  EnableWindow("lamp", false);
  EXPECT_FALSE(lamp->visible);
  // Disabling only clears the visible flag, so the alpha is still there when the window is enabled
  // again.
  EXPECT_EQ(lamp->alpha, 1);
}

TEST_F(Registry, RemoveChildrenKeepsTheWindow) {
  auto& shelf = AsGroup(Show(Window({.name = "shelf", .children = {RectItem({.name = "cup"})}})));
  // The reference to the shelf stays valid because only its contents are destroyed.
  gSDK::RemoveChildren("shelf");
  EXPECT_EQ(gSDK::GetObject("shelf"), &shelf);
  EXPECT_EQ(gSDK::GetObject("cup"), nullptr);
  EXPECT_EQ(shelf.size(), 0u);
}

TEST_F(Registry, NamelessWindowsAreNumberedInBuildOrder) {
  // The counter is global and keeps its value between tests, so the expected names start from what
  // it holds now.
  const int first = gSDK::GroupCounter;
  auto* a = Show(Window({}));
  auto* b = Show(Window({}));
  EXPECT_EQ(a->name, "group_" + std::to_string(first));
  EXPECT_EQ(b->name, "group_" + std::to_string(first + 1));
  EXPECT_EQ(gSDK::GetObject(b->name), b);
  EXPECT_EQ(gSDK::GroupCounter, first + 2);
}

}  // namespace
}  // namespace tessel
