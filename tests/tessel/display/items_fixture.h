#pragma once

// A clean display for item tests: logged lines are collected, objects put on the stage go away with
// their names at the end, and the layer's globals are set back.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "tessel/base/content_area.h"
#include "tessel/base/globals.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace tessel::testing {

class LogLines {
 public:
  LogLines() : listener_([this](std::string_view line) { lines_.emplace_back(line); }) {}
  const std::vector<std::string>& lines() const { return lines_; }
  long Count(std::string_view line) const { return std::count(lines_.begin(), lines_.end(), line); }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  engine::ScopedLogListener listener_;
};

// The message of the fatal error that the call raises, or "" when it raises none.
inline std::string FatalMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const engine::FatalError& error) {
    return error.what();
  }
  return "";
}

class ItemsTest : public ::testing::Test {
 protected:
  ItemsTest() { engine::SetLogEcho(false); }

  ~ItemsTest() override {
    auto& stage = engine::Stage();
    while (stage.size() > 0) {
      engine::DisplayObject* top = stage.child(stage.size() - 1);
      if (gSDK::GetObject(top->name) == top) {
        gSDK::RemoveObject(top->name);
      } else {
        stage.Remove(*top);
      }
    }
    engine::FlushRemovals();
    gContentArea = {};
    TGameWindow.OnClick = TGameWindow.OnMouseUp = {};
    TGameWindow.LockListeners(false);
    gGameWindow = {};
  }

  // Puts a built object on the stage and gives it back.
  engine::DisplayObject* Show(std::unique_ptr<engine::DisplayObject> object) {
    return engine::Stage().Insert(std::move(object));
  }

  LogLines log;
};

}  // namespace tessel::testing
