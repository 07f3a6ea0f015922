/*
 * Renders the engine's stage without a screen and reads it back as pixels, and writes plain PNG
 * files for such tests to load.
 */
#include "support/headless_video.h"

#include <random>

#include "engine/screenshot.h"

namespace test_support {

HeadlessVideo::HeadlessVideo(int width, int height, float contentWidth, float contentHeight)
    : video_({.width = width, .height = height, .headless = true}) {
  video_.SetContentSize(contentWidth, contentHeight);
}

HeadlessVideo::~HeadlessVideo() {
  // The stage outlives this object, so it is emptied for the next test.
  auto& stage = engine::Stage();
  while (stage.size() > 0) stage.Remove(*stage.child(stage.size() - 1));
  engine::FlushRemovals();
}

engine::Pixels HeadlessVideo::Frame() {
  video_.Render();
  // Pixels are read before Present, which may leave the drawn buffer undefined.
  engine::Pixels pixels = video_.ReadPixels();
  video_.Present();
  return pixels;
}

void WriteSolidPng(const std::string& path, int width, int height, engine::Rgba8 colour) {
  engine::Pixels pixels(width, height);
  for (auto& p : pixels.data) p = colour;
  engine::SavePng(pixels, path);
}

}  // namespace test_support
