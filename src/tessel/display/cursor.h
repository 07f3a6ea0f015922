#pragma once

// The desktop's custom cursor: one image per cursor picture in the root window's cursor group, each placed
// so that its hot spot lies on the pointer. Nothing happens on touch builds, which have no cursor group.

#include <string_view>

namespace tessel {

// The pixel of the picture, from its top-left corner, that sits on the pointer, and a turn in degrees.
struct CursorSpot {
  float x = 0, y = 0;
  float angle = 0;
};

namespace gSDK {

// Shows the picture image + ".png" and hides the others. A picture keeps the hot spot of its first use.
void SetCursor(std::string_view image, const CursorSpot& spot);

// Shows the custom cursor and hides the system pointer, or the other way round.
void ShowCursor(bool on);

}  // namespace gSDK
}  // namespace tessel
