#pragma once

#include <string>
#include <vector>

#include "cut.h"
#include "plane.h"
#include "source.h"

namespace baker {

class ThreadPool;

struct BakeSettings {
  int scale = 2;
  std::string background_name = "background";
  bool full_background = true;  // a room: the background is the whole canvas, never trimmed
};

// One picture file: `file` is relative to the picture's image folder and has no extension.
struct CutImage {
  std::string file;
  int width = 0, height = 0;  // design pixels
  Rgba pixels;                // straight colour, `scale` pixels per design pixel
  int scale = 1;
  bool jpeg = false;
};

struct LayoutItem {
  std::string name;
  int x = 0, y = 0;
  int opacity_percent = 100;
};

// A texture atlas: its image is the CutImage of the same file.
struct Atlas {
  std::string file;
  std::vector<AtlasFrame> frames;
};

struct BakedPicture {
  std::vector<LayoutItem> layout;
  std::vector<CutImage> images;
  std::vector<Atlas> atlases;
};

// An item is finished as its mix with the ground under it (by its alpha), so that its soft edges sit on
// that ground. Turns such a sprite into what the game should lay over the same ground to show the same:
// the item's own colour, the ground unmixed out of it, and the alpha that gives the mix back. Over
// other items the ground then no longer shows through. `ground` is straight colour over the sprite's
// pixels; a pixel at full alpha is left as it is.
void Unmix(Rgba& sprite, const Rgba& ground);

// Renders, models, composes and finishes a picture and cuts it into the game's items.
BakedPicture Bake(const Picture& picture, const BakeSettings& settings, ThreadPool& pool);

}  // namespace baker
