#include "app/screen_metrics.h"

#include <algorithm>

namespace app {

ContentSize ChooseContentSize(int pixelWidth, int pixelHeight) {
  // In portrait terms: pw the short side, ph the long one.
  const float pw = static_cast<float>(std::min(pixelWidth, pixelHeight));
  const float ph = static_cast<float>(std::max(pixelWidth, pixelHeight));
  const float r = ph / pw;
  float shortSide = 0;
  if (pw < 600) {
    shortSide = 640;
  } else if (pw <= 768 && ph <= 1366) {
    shortSide = pw;
  } else if (pw <= 1080) {
    shortSide = 640;
  } else {
    shortSide = r > 1.8f ? 640 : 768;
  }
  float longSide = shortSide * r;
  // Screens such as 800 x 600 or 1280 x 1024 would get a long side under the design width, which cuts
  // off the buttons at the edges; there the long side is the design width at the screen's aspect ratio.
  if (longSide < 1024) {
    longSide = 1024;
    shortSide = 1024 / r;
  }
  return {longSide, shortSide};
}

}  // namespace app
