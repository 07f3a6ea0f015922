#pragma once

// The face painting on the mannequin head. Twelve regions of the face each want one of eight colours; a
// brush marker stands on one region at a time and walks them in a fixed cycle, starting on the face. A
// colour picked from the palette paints the region under the marker. The bow tie under the chin rises a
// step for every region that has its own colour. Nothing here draws: the scene shows what these say.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenes::clowns_makeup_room {

struct Rgb {
  int r = 255, g = 255, b = 255;  // 0..255, always opaque
};

struct Colour {
  std::string_view name;
  Rgb rgb;
};

struct Region {
  std::string_view item;   // the region's picture in the close-up
  std::string_view needs;  // the colour it wants
  int x = 0, y = 0;        // where the marker's tip touches it
};

inline constexpr int kRegions = 12;
// The bow tie's rise when every region has its colour, in pixels.
inline constexpr float kTieRise = 70;

// The palette, in no particular order.
const std::array<Colour, 8>& Colours();
std::optional<Rgb> ColourOf(std::string_view name);
// The colour a palette item names: the part of its name before "_color", when that is a colour.
std::optional<std::string_view> PaletteColour(std::string_view item);

// The regions in the marker's cycle: "face" first, then down the middle of the face, up over the brows
// and the forehead, across the curls and down the hair at the side.
const std::array<Region, kRegions>& Regions();
const Region* FindRegion(std::string_view item);

// A region repainted: its colour before ("" for none) and after.
struct Stroke {
  std::string_view region;
  std::string from, to;
};

class Makeup {
 public:
  bool opened = false;
  bool skip = false;
  std::string current;  // the colour on the brush, "" until the painting starts

  Makeup();

  // The region under the marker.
  const Region& cursor() const { return Regions()[cursor_]; }
  // The colour a region has now, "" for none.
  const std::string& ColourAt(std::string_view region) const;

  // Dips the brush in the colour and paints the region under the marker with it; the stroke when the
  // region's colour changed. An unknown colour changes nothing.
  std::optional<Stroke> Pick(std::string_view colour);
  // The marker moves on to the next region of the cycle, after the last back to the first.
  const Region& Advance();

  // How many regions have the colour they want; all of them.
  int Matching() const;
  bool Done() const { return Matching() == kRegions; }
  // How far the bow tie stands above its start.
  float TieRise() const { return kTieRise * static_cast<float>(Matching()) / kRegions; }

  // Every region that lacks its colour gets it; the strokes that did it. The puzzle counts as skipped.
  std::vector<Stroke> Skip();

 private:
  std::optional<Stroke> Paint(std::size_t region, std::string_view colour);

  std::size_t cursor_ = 0;
  std::array<std::string, kRegions> coloration_;
};

}  // namespace scenes::clowns_makeup_room
