#pragma once

// A headless video for tests that draw: the device is 400 x 300 pixels showing 200 x 150 content units,
// so that everything is drawn at twice its design size, as on a high-resolution screen.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display_object.h"
#include "engine/texture_pixels.h"
#include "engine/video.h"

namespace test_support {

class HeadlessVideo {
 public:
  HeadlessVideo(int width = 400, int height = 300, float contentWidth = 200, float contentHeight = 150);
  ~HeadlessVideo();

  engine::Video& video() { return video_; }
  // Adds an object to the stage for this test; the stage is emptied when the fixture goes.
  template <class T>
  T* Add(std::unique_ptr<T> object) {
    return static_cast<T*>(engine::Stage().Insert(std::move(object)));
  }
  // Draws the stage and reads the device's pixels.
  engine::Pixels Frame();

 private:
  engine::Video video_;
};

// Writes a PNG of one colour.
void WriteSolidPng(const std::string& path, int width, int height, engine::Rgba8 colour);

}  // namespace test_support
