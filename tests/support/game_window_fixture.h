#pragma once

// A root window in the stage for one test, with scene items, pictures of chosen sizes, a string table
// with the key "label_continue" and real input: touches go through engine::DispatchTouch and pointer
// movement as the engine's global pointer-movement event, which the root window hands to its hover dispatch.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "tessel/display/builders.h"
#include "tessel/display/game_window.h"
#include "tessel/display/registry.h"

namespace tessel::testing {

class GameWindowFixture : public ::testing::Test {
 protected:
  GameWindowFixture();
  ~GameWindowFixture() override;

  // Builds the root window; the fixture removes it again.
  engine::Group& Build(GameWindowDesc desc);

  // A scene item: a rectangle with its top-left corner at (x, y), from the item builder.
  static std::unique_ptr<engine::DisplayObject> Item(const std::string& name, float x, float y, float w,
                                                     float h,
                                                     const std::function<void(RectItemDesc&)>& setup = {});
  // A window at the origin holding the objects, from the window builder.
  static std::unique_ptr<engine::DisplayObject> Window(
      const std::string& name, std::vector<std::unique_ptr<engine::DisplayObject>> children);

  // Pictures that the widgets may load, by path, with their sizes in pixels.
  void AddPicture(const std::string& path, int w, int h) { pictures_[path] = {w, h}; }

  void Touch(engine::TouchPhase phase, float x, float y, int id = 0);
  void Tap(float x, float y, int id = 0);
  void Hover(float x, float y);

  // The lines logged since the test began.
  const std::vector<std::string>& logged() const { return logged_; }

 private:
  std::map<std::string, std::pair<int, int>> pictures_;
  std::vector<std::string> logged_;
  engine::ScopedLogListener listener_;
  std::map<int, engine::Point> touch_starts_;
};

// A list of built objects, for descriptors' children.
template <class... Objects>
std::vector<std::unique_ptr<engine::DisplayObject>> Children(Objects&&... objects) {
  std::vector<std::unique_ptr<engine::DisplayObject>> list;
  (list.push_back(std::forward<Objects>(objects)), ...);
  return list;
}

}  // namespace tessel::testing
