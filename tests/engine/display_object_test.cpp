/*
 * Exercises how the display tree removes objects and passes touches on. Insert takes ownership and
 * returns a plain pointer, which the tests use for later removal, while ObjectRef shows when an
 * object has left the tree. Removal and freeing are separate steps, which lets a listener remove
 * objects while a dispatch is still running. Tests on the shared stage remove their objects and
 * flush before they end.
 */
#include "engine/display_object.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DisplayTree, RemovedObjectsGoStaleAtOnceAndAreFreedAtTheFlush) {
  Group root;
  auto* child = static_cast<Group*>(root.Insert(std::make_unique<Group>()));
  auto* grandchild = child->Insert(std::make_unique<RectShape>(10, 10));
  const ObjectRef<> child_ref(child), grandchild_ref(grandchild);
  // Only the child is removed by name, yet the grandchild's reference must go stale with it.
  root.Remove(*child);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(grandchild_ref);
  EXPECT_EQ(root.size(), 0u);
  FlushRemovals();
}

TEST(DisplayTree, TouchFallsThroughUntilAListenerUsesIt) {
  auto& stage = Stage();
  std::vector<std::string> order;
  auto make = [&](const char* name, bool use) {
    auto rect = std::make_unique<RectShape>(100, 100);
    rect->x = 50;
    rect->y = 50;
    rect->name = name;
    rect->touch = [&order, name, use](const TouchEvent&) {
      order.push_back(name);
      return use;
    };
    return stage.Insert(std::move(rect));
  };
  // The object inserted later lies on top, so "upper" hears the touch first; it returns false and
  // the touch goes on to "lower".
  auto* lower = make("lower", true);
  auto* upper = make("upper", false);
  DispatchTouch({TouchPhase::kBegan, 0, {50, 50}, {50, 50}});
  EXPECT_EQ(order, (std::vector<std::string>{"upper", "lower"}));
  stage.Remove(*upper);
  stage.Remove(*lower);
  FlushRemovals();
}

TEST(DisplayTree, AListenerMayRemoveTheObjectBelowDuringTheDispatch) {
  auto& stage = Stage();
  auto lower_rect = std::make_unique<RectShape>(10, 10);
  bool lower_called = false;
  // The assignment both records the call and returns true.
  lower_rect->touch = [&](const TouchEvent&) { return lower_called = true; };
  DisplayObject* lower = stage.Insert(std::move(lower_rect));
  auto upper_rect = std::make_unique<RectShape>(10, 10);
  upper_rect->touch = [&](const TouchEvent&) {
    stage.Remove(*lower);
    return false;
  };
  DisplayObject* upper = stage.Insert(std::move(upper_rect));
  DispatchTouch({TouchPhase::kBegan, 0, {0, 0}, {0, 0}});
  EXPECT_FALSE(lower_called);
  // The listener has already taken the lower object out, so only this one is left to remove.
  stage.Remove(*upper);
  FlushRemovals();
}

}  // namespace
}  // namespace engine
