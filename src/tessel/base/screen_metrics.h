#pragma once

// getScreen: where the 1024 x 768 design space lies in the content area. The app updates it whenever the
// content size is chosen; the interface places its screen-edge pieces by it.

namespace tessel {

struct ContentSize {
  float width = 0, height = 0;  // landscape: width is the long side
};

struct ScreenPoint {
  float x = 0, y = 0;
};

struct ScreenMetrics {
  ScreenPoint shift;  // where the design origin lies relative to the content area, negated
  float left = 0, top = 0, right = 0, bottom = 0;
  ScreenPoint center{512, 384};
  struct {
    int w = 0, h = 0;
  } pixels;
  ScreenPoint gamewindow;

  // Recomputes every field; nothing on the screen moves when it runs.
  void Update(ContentSize content, ScreenPoint origin, int pixelWidth, int pixelHeight);
};

inline ScreenMetrics getScreen;

}  // namespace tessel
