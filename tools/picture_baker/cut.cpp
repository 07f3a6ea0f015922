/*
 * Finds, cuts and shrinks the rectangles of finished images, and lays out equal frames on a sheet.
 * Boxes are in whole design pixels while images hold `scale` pixels for each, so Trim divides by
 * the scale and Cut multiplies by it.
 */
#include "cut.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace baker {

std::optional<Box> Trim(const Plane& alpha, const Box& box, int scale, float threshold) {
  int x0 = alpha.width, y0 = alpha.height, x1 = -1, y1 = -1;
  for (int y = 0; y < alpha.height; ++y) {
    const float* row = alpha.Row(y);
    for (int x = 0; x < alpha.width; ++x)
      if (row[x] > threshold)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  // No pixel passed the threshold, so there is no box to return.
  if (x1 < 0) return std::nullopt;
  // The near edge rounds down and the far edge up. At scale 2, pixels 3 to 6 start at design pixel
  // 1 and end before (6 + 2) / 2 = 4, a width of 3 that Evened turns into 4.
  const Box tight{box.x + x0 / scale, box.y + y0 / scale, (x1 + scale) / scale - x0 / scale,
                  (y1 + scale) / scale - y0 / scale};
  return Evened(tight);
}

Box Evened(const Box& box) {
  return {box.x, box.y, box.w + box.w % 2, box.h + box.h % 2};
}

Rgba Cut(const Rgba& image, const Box& source, const Box& target, int scale) {
  return Crop(image, (target.x - source.x) * scale, (target.y - source.y) * scale, target.w * scale,
              target.h * scale);
}

Rgba Shrink(const Rgba& straight, int factor) {
  if (factor <= 1) return straight;
  // Without this, the colour of transparent pixels would bleed in: opaque white averaged with
  // transparent black keeps alpha .5 and, once divided again, stays white.
  Rgba premultiplied = straight;
  for (auto& c : premultiplied.rgb)
    for (std::size_t i = 0; i < c.Size(); ++i) c.values[i] *= straight.alpha.values[i];
  Rgba out;
  if (factor == 2) {
    out = Halve(premultiplied);
  } else {
    // Rows and columns that do not fill a whole block are dropped: 10 pixels by a factor of 3 give
    // 3.
    const int w = straight.Width() / factor, h = straight.Height() / factor;
    out = Rgba(w, h);
    const float k = 1.f / (factor * factor);
    auto shrink = [&](const Plane& src, Plane& dst) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          float sum = 0;
          for (int j = 0; j < factor; ++j)
            for (int i = 0; i < factor; ++i) sum += src.At(x * factor + i, y * factor + j);
          dst.At(x, y) = sum * k;
        }
    };
    for (int c = 0; c < 3; ++c) shrink(premultiplied.rgb[c], out.rgb[c]);
    shrink(premultiplied.alpha, out.alpha);
  }
  Unpremultiply(out);
  return out;
}

std::vector<Box> PackFrames(int count, int frame_w, int frame_h, int gap, int& sheet_w, int& sheet_h) {
  const int cell_w = frame_w + gap, cell_h = frame_h + gap;
  // Columns times cell width should about equal rows times cell height. Five cells of 32 x 48 give
  // sqrt(7.5), rounded up to 3 columns and so 2 rows.
  int columns = std::max(1, int(std::ceil(std::sqrt(double(count) * cell_h / cell_w))));
  columns = std::min(columns, std::max(1, count));
  const int rows = (count + columns - 1) / columns;
  std::vector<Box> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back({(i % columns) * cell_w, (i / columns) * cell_h, frame_w, frame_h});
  // The last column and row need no gap after them; with a gap of 2, those cells make a sheet of
  // 94 x 94.
  sheet_w = columns * cell_w - gap;
  sheet_h = rows * cell_h - gap;
  sheet_w += sheet_w % 2;
  sheet_h += sheet_h % 2;
  return frames;
}

}  // namespace baker
