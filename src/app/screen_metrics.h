#pragma once

// The content area and where the 1024 x 768 design space lies in it.

namespace app {

struct ContentSize {
  float width = 0, height = 0;  // landscape: width is the long side
};

// The content size for a device of that many pixels, with the screen's own aspect ratio.
ContentSize ChooseContentSize(int pixelWidth, int pixelHeight);

struct ScreenPoint {
  float x = 0, y = 0;
};

// getScreen: the design space centred in the content area.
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

}  // namespace app
