#include "tessel/base/screen_metrics.h"

namespace tessel {

void ScreenMetrics::Update(ContentSize content, ScreenPoint origin, int pixelWidth, int pixelHeight) {
  shift = {-(content.width - 1024) / 2, -(content.height - 768) / 2};
  left = origin.x + shift.x;
  top = origin.y + shift.y;
  right = content.width - origin.x + shift.x;
  bottom = content.height + shift.y;  // the origin's y is not subtracted here
  center = {512, 384};
  pixels = {pixelWidth, pixelHeight};
  gamewindow = {-origin.x, -origin.y};
}

}  // namespace tessel
