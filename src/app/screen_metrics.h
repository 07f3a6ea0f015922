#pragma once

// The content area and where the 1024 x 768 design space lies in it.

#include "tessel/base/screen_metrics.h"

namespace app {

using tessel::ContentSize;
using tessel::getScreen;
using tessel::ScreenMetrics;
using tessel::ScreenPoint;

// The content size for a device of that many pixels, with the screen's own aspect ratio.
ContentSize ChooseContentSize(int pixelWidth, int pixelHeight);

}  // namespace app
