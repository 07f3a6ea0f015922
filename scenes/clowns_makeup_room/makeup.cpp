/*
 * Keeps the state of the face painting and hands each change back as a stroke for the scene to
 * animate. Two fixed tables drive it, and a region's index in its table is also its slot in the
 * stored colours and its step in the marker's cycle. Picking a colour and skipping both go through
 * Paint, so a region that already has the colour yields no stroke. Progress is counted afresh from
 * the stored colours on each call.
 */
#include "scenes/clowns_makeup_room/makeup.h"

#include <algorithm>

namespace scenes::clowns_makeup_room {

const std::array<Colour, 8>& Colours() {
  static const std::array<Colour, 8> colours = {{{"black", {12, 12, 12}},
                                                 {"cyan", {60, 220, 220}},
                                                 {"darkblue", {34, 92, 145}},
                                                 {"fawn", {253, 213, 140}},
                                                 {"green", {111, 226, 71}},
                                                 {"magenta", {242, 25, 242}},
                                                 {"orange", {255, 85, 26}},
                                                 {"red", {254, 28, 16}}}};
  return colours;
}

std::optional<Rgb> ColourOf(std::string_view name) {
  for (const Colour& colour : Colours())
    if (colour.name == name) return colour.rgb;
  return std::nullopt;
}

// The result views the table's own name, not `item`, so it outlives the string passed in.
// "red_color" gives "red"; a bare "_color" leaves an empty prefix, which matches no colour.
std::optional<std::string_view> PaletteColour(std::string_view item) {
  const std::size_t at = item.find("_color");
  if (at == std::string_view::npos) return std::nullopt;
  for (const Colour& colour : Colours())
    if (colour.name == item.substr(0, at)) return colour.name;
  return std::nullopt;
}

// Each `needs` must be a name from Colours(), since Pick refuses others and the face could then be
// finished only by Skip.
const std::array<Region, kRegions>& Regions() {
  static const std::array<Region, kRegions> regions = {{{"face", "fawn", 538, 358},
                                                        {"nose", "red", 482, 366},
                                                        {"lips", "red", 487, 399},
                                                        {"lips_outer_contour", "red", 540, 393},
                                                        {"eyebrows_1", "black", 529, 318},
                                                        {"eyebrows_2", "black", 464, 316},
                                                        {"forehead_2", "darkblue", 473, 288},
                                                        {"forehead_1", "darkblue", 511, 289},
                                                        {"curl_3", "green", 436, 235},
                                                        {"curl_2", "magenta", 499, 208},
                                                        {"curl_1", "cyan", 583, 238},
                                                        {"hairs", "orange", 608, 295}}};
  return regions;
}

const Region* FindRegion(std::string_view item) {
  for (const Region& region : Regions())
    if (region.item == item) return &region;
  return nullptr;
}

Makeup::Makeup() = default;

// An unknown region gives the same "" as an unpainted one; the static string keeps the returned
// reference valid.
const std::string& Makeup::ColourAt(std::string_view region) const {
  static const std::string none;
  const auto& regions = Regions();
  for (std::size_t k = 0; k < regions.size(); ++k)
    if (regions[k].item == region) return coloration_[k];
  return none;
}

std::optional<Stroke> Makeup::Paint(std::size_t region, std::string_view colour) {
  if (coloration_[region] == colour) return std::nullopt;
  // The stroke copies the old colour before the next line overwrites it, as the scene fades from
  // it.
  Stroke stroke{.region = Regions()[region].item, .from = coloration_[region], .to = std::string(colour)};
  coloration_[region] = colour;
  return stroke;
}

std::optional<Stroke> Makeup::Pick(std::string_view colour) {
  if (!ColourOf(colour)) return std::nullopt;
  // The brush takes the colour even when the region already has it and no stroke results.
  current = colour;
  return Paint(cursor_, colour);
}

const Region& Makeup::Advance() {
  // From the last region, (11 + 1) % 12 gives 0.
  cursor_ = (cursor_ + 1) % kRegions;
  return cursor();
}

// The count can fall again, as a right region may be repainted wrong.
int Makeup::Matching() const {
  const auto& regions = Regions();
  int matching = 0;
  for (std::size_t k = 0; k < regions.size(); ++k)
    if (coloration_[k] == regions[k].needs) ++matching;
  return matching;
}

std::vector<Stroke> Makeup::Skip() {
  std::vector<Stroke> strokes;
  for (std::size_t k = 0; k < kRegions; ++k)
    if (auto stroke = Paint(k, Regions()[k].needs)) strokes.push_back(std::move(*stroke));
  skip = true;
  return strokes;
}

}  // namespace scenes::clowns_makeup_room
