#pragma once

// Text items with pixel-exact placement: an odd-sized text sits on a half pixel and an even-sized one on a
// whole pixel, so that its edges fall on whole pixels when its centre is given in whole pixels.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/base/globals.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item_fonts.h"

namespace tessel {

struct TextDesc {
  std::string name;           // required: a text without one stops the program
  std::string label;          // a string key; empty for an empty text
  FontSpec font;              // a text needs a face; without one it gets the system face and a message
  float x = 0, y = 0;         // the centre of the box
  std::optional<float> w, h;  // the box; the content size by default. h only counts when not centred
  int flags = kHAlignCenter + kVAlignCenter;
  float rotation = 0;
  bool visible = true;
};

// What a text item keeps beside the engine's text.
struct TextFields : ItemFields {
  std::optional<float> w, h;  // as the descriptor gave them
  engine::Color color;
  engine::TextAlign align = engine::TextAlign::kCenter;
};

// Builds and registers a text item.
std::unique_ptr<engine::DisplayObject> Text(const TextDesc& desc);

// Shows the raw text (not looked up) and snaps the item again for its new size.
void SetLabel(std::string_view name, std::string_view text);

// Moves a text to the centre (x, y), breaks its lines at `width` keeping its alignment, and sets its font's
// size; snaps it again.
void SetTextBox(std::string_view name, float x, float y, float width, float size);

// Sets a text item's horizontal alignment from the flags.
void SetAlignment(std::string_view name, int flags);

// The half pixel that a text of that size is moved by at build: 0.5 for an odd (or fractional) size.
float PixelSnapOffset(float size);

// A coordinate snapped again for a new size: odd sizes move from a whole to a half pixel, even sizes from
// a half to the whole pixel towards zero; any other coordinate stays.
float Resnap(float coordinate, float size);

}  // namespace tessel
