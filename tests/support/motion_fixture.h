#pragma once

// A test fixture for the framework's motion: rectangles registered by name on the stage, a tween
// engine emptied before and after every test, and the lines the game logged.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "tessel/display/registry.h"
#include "tessel/motion/transition.h"

namespace tessel::testing {

class MotionTest : public ::testing::Test {
 protected:
  MotionTest() { engine::SetLogEcho(false); }

  ~MotionTest() override {
    gTransition.release();
    for (auto it = names_.rbegin(); it != names_.rend(); ++it) gSDK::RemoveObject(*it);
    engine::FlushRemovals();
    engine::SetLogEcho(true);
  }

  void SetUp() override { gTransition.release(); }

  // A width x height rectangle at (x, y), registered under the name, inside the named group or the stage.
  engine::RectShape& AddItem(std::string name, float x = 0, float y = 0, float width = 10, float height = 10,
                             std::string_view parent = {}) {
    auto rect = std::make_unique<engine::RectShape>(width, height);
    rect->x = x;
    rect->y = y;
    rect->name = name;
    auto& object = static_cast<engine::RectShape&>(*ParentGroup(parent).Insert(std::move(rect)));
    Register(std::move(name), object);
    return object;
  }

  engine::Group& AddGroup(std::string name, std::string_view parent = {}) {
    auto group = std::make_unique<engine::Group>();
    group->name = name;
    auto& object = static_cast<engine::Group&>(*ParentGroup(parent).Insert(std::move(group)));
    Register(std::move(name), object);
    return object;
  }

  // Runs that many updates of the tween engine with the step.
  static void Update(int count = 1, double dtMs = 100) {
    for (int i = 0; i < count; ++i) gTransition.update(dtMs);
  }

  std::vector<std::string> log;

 private:
  engine::Group& ParentGroup(std::string_view parent) {
    if (parent.empty()) return engine::Stage();
    return static_cast<engine::Group&>(*gSDK::GetObject(parent));
  }

  void Register(std::string name, engine::DisplayObject& object) {
    gSDK::AddObject(name, &object);
    names_.push_back(std::move(name));
  }

  std::vector<std::string> names_;
  engine::ScopedLogListener listener_{[this](std::string_view line) { log.emplace_back(line); }};
};

}  // namespace tessel::testing
