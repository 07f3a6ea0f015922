/*
 * Keeps a fixed table of effect presets, each with the world, the places and the moments at which
 * to show it, and turns a place into strike parameters. Looks builds the table on first use and
 * hands out a view of it; FindLook searches that view by preset name. FittedParams works on one
 * strike of an entry. It passes a strike with coordinates through as it is, and for a strike that
 * names an item it works out the position and the emission area from the item's box, which the
 * caller supplies.
 */
#include "looks.h"

#include <algorithm>

namespace preset_look {
namespace {

// Short names that keep the table below readable.
constexpr World kLight = World::kLight, kAbandoned = World::kAbandoned;

// Builds the table, one entry per preset, in alphabetical order. The order is for the reader, as
// FindLook scans from the start and takes the first match, so a second entry with the same name
// would not be found. The members are named, and C++ wants them in the order of their declaration:
// a new entry must keep to preset, world, setting, strikes, momentsMs, focus, stopMs. Members left
// out, such as focus or stopMs in many entries, keep their defaults.
std::vector<PresetLook> MakeLooks() {
  // A strike is placed in one of two ways: by x and y, or by an item with a fit, in which case
  // FittedParams supplies the position and the table gives none. A rect is measured from the
  // strike's point: for "inner_highlight" at (199, 700) it spans about 121.7 to 276.3 across and
  // 683 to 717 down. The moments are in milliseconds and rise within an entry. "warm_steam" stops
  // at 1500, between its second moment at 1200 and its third at 2500, so the last one falls after
  // the stop.
  return {
      {.preset = "air_bubbles",
       .world = kLight,
       .setting = "bubbles rising from the chains in the illusionist's water tank",
       .strikes = {{.x = 974, .y = 678}},
       .momentsMs = {1000, 3000, 6000}},
      {.preset = "air_bubbles_small",
       .world = kLight,
       .setting = "small bubbles in the aquarium's water",
       .strikes = {{.x = 196, .y = 378}},
       .momentsMs = {500, 1500, 3000}},
      {.preset = "balloons",
       .world = kLight,
       .setting = "toy balloons rising over the light circus in the finale",
       .strikes = {{.x = 156, .y = 580}, {.x = 810, .y = 600}},
       .momentsMs = {2000, 5000, 9000},
       .focus = engine::Point{810, 450}},
      {.preset = "bounds_highlight",
       .world = kLight,
       .setting = "an object selected in the match search",
       .strikes = {{.item = "teapot_1", .fit = Fit::kGrow}},
       .momentsMs = {500, 1500, 3000}},
      {.preset = "darkitem_highlight",
       .world = kAbandoned,
       .setting = "dark sparks as an obstacle of the abandoned world vanishes",
       .strikes = {{.item = "kettle", .fit = Fit::kInset}},
       .momentsMs = {600, 1500, 3000}},
      {.preset = "dust_fortune_teller",
       .world = kAbandoned,
       .setting = "fine dust in the abandoned fortune teller's booth",
       .strikes = {{.x = 460, .y = 460}},
       .momentsMs = {3000, 8000, 15000}},
      {.preset = "dust_hall",
       .world = kAbandoned,
       .setting = "dust specks drifting in the abandoned hall",
       .strikes = {{.x = 512, .y = 384}},
       .momentsMs = {3000, 8000, 15000}},
      {.preset = "dust_scene",
       .world = kLight,
       .setting = "dust motes in the light of the dressing room",
       .strikes = {{.x = 512, .y = 384}},
       .momentsMs = {3000, 8000, 15000}},
      {.preset = "dust_scene_large",
       .world = kLight,
       .setting = "larger dust motes in the acrobats' gym",
       .strikes = {{.x = 512, .y = 384}},
       .momentsMs = {3000, 8000, 15000}},
      {.preset = "electric_sparks",
       .world = kLight,
       .setting = "sparks from the broken cable in the lighting control room",
       .strikes = {{.x = 526, .y = 577}},
       .momentsMs = {300, 700, 1500}},
      {.preset = "fireworks",
       .world = kLight,
       .setting = "fireworks over the light circus in the finale",
       .strikes = {{.x = 768, .y = 128}, {.x = 256, .y = 128}},
       .momentsMs = {2500, 3000, 3500},
       .focus = engine::Point{256, 128}},
      {.preset = "flies",
       .world = kAbandoned,
       .setting = "a swarm of flies in the dark corner of the abandoned coatroom",
       .strikes = {{.x = 360, .y = 202}},
       .momentsMs = {1000, 2000, 4000}},
      {.preset = "fog_climbing",
       .world = kAbandoned,
       .setting = "fog rising from the floor of the abandoned hall",
       .strikes = {{.x = 512, .y = 768}},
       .momentsMs = {2000, 5000, 10000},
       .focus = engine::Point{512, 640}},
      {.preset = "fog_floating",
       .world = kAbandoned,
       .setting = "fog drifting over the ground by the abandoned ticket wagon",
       .strikes = {{.x = 128, .y = 750, .rotation = 90}},
       .momentsMs = {5000, 15000, 30000},
       .focus = engine::Point{400, 660}},
      {.preset = "fountain_1",
       .world = kLight,
       .setting = "fine spray as the fountain's waterfall starts",
       .strikes = {{.x = 530, .y = 364}, {.x = 434, .y = 431}, {.x = 554, .y = 431}},
       .momentsMs = {300, 700, 1500}},
      {.preset = "fountain_2",
       .world = kLight,
       .setting = "jets of falling water in the fountain",
       .strikes = {{.x = 524, .y = 260}, {.x = 548, .y = 338}, {.x = 434, .y = 341}},
       .momentsMs = {300, 700, 1500},
       .focus = engine::Point{500, 330}},
      {.preset = "fountain_3",
       .world = kLight,
       .setting = "small splashes where the fountain's water lands",
       .strikes = {{.x = 403, .y = 691}, {.x = 495, .y = 698}, {.x = 585, .y = 696}, {.x = 662, .y = 688}},
       .momentsMs = {300, 700, 1500},
       .focus = engine::Point{530, 660}},
      {.preset = "hint",
       .world = kLight,
       .setting = "the hint marking a passage",
       .strikes = {{.item = "paper_bag", .fit = Fit::kHint}},
       .momentsMs = {600, 1400, 2600}},
      {.preset = "hint_available",
       .world = kLight,
       .setting = "the hint button becoming ready (here without the panel)",
       .strikes = {{.x = 64, .y = 706}},
       .momentsMs = {500, 800, 1100}},
      {.preset = "inner_highlight",
       .world = kLight,
       .setting = "a flash over a cell of the word list (here without the panel)",
       .strikes = {{.x = 199, .y = 700, .rect = tessel::EmissionRect{-77.33f, -17, 77.33f, 17}}},
       .momentsMs = {300, 700, 1300}},
      {.preset = "ispy_hint_casual",
       .world = kLight,
       .setting = "the hint star circling a findable in regular mode",
       .strikes = {{.item = "kettle", .fit = Fit::kHint}},
       .momentsMs = {600, 1400, 2600}},
      {.preset = "ispy_hint_expert",
       .world = kAbandoned,
       .setting = "the hint star circling a findable in an abandoned scene",
       .strikes = {{.item = "kettle", .fit = Fit::kHint}},
       .momentsMs = {600, 1400, 2600}},
      {.preset = "kitchen_steam",
       .world = kAbandoned,
       .setting = "steam clouds over the burst pipes of the abandoned kitchen",
       .strikes = {{.x = 450, .y = 680}},
       .momentsMs = {5000, 15000, 30000},
       .focus = engine::Point{450, 560}},
      {.preset = "kitchen_tap",
       .world = kAbandoned,
       .setting = "water dripping from the leaking pipe of the abandoned kitchen",
       .strikes = {{.x = 873, .y = 505}},
       .momentsMs = {500, 1000, 2000}},
      {.preset = "leaf_blow",
       .world = kLight,
       .setting = "leaves blown in from the right by the ticket wagon",
       .strikes = {{.x = 1024, .y = 300, .rotation = 90}},
       .momentsMs = {34000, 39000, 45000},
       .focus = engine::Point{864, 300}},
      {.preset = "leaf_blower",
       .world = kLight,
       .setting = "the puff of the leaf blower at the pointer",
       .strikes = {{.x = 512, .y = 400}},
       .momentsMs = {300, 600, 1200}},
      {.preset = "magic_dust",
       .world = kLight,
       .setting = "sparkles marking the basket in regular mode",
       .strikes = {{.x = 328, .y = 545}},
       .momentsMs = {500, 1000, 2000}},
      {.preset = "magic_particles",
       .world = kAbandoned,
       .setting = "sparkles rising from the mended crystal ball",
       .strikes = {{.x = 500, .y = 522}},
       .momentsMs = {500, 1500, 3000}},
      {.preset = "magic_whirl",
       .world = kAbandoned,
       .setting = "whirling sparks over the illusionist's magic machine",
       .strikes = {{.x = 555, .y = 403, .rect = tessel::EmissionRect{-300, -256, 300, 256}}},
       .momentsMs = {1000, 2500, 5000}},
      {.preset = "music_notes",
       .world = kLight,
       .setting = "notes from an instrument played in the orchestra pit",
       .strikes = {{.x = 512, .y = 400}},
       .momentsMs = {500, 1000, 2000}},
      {.preset = "passage_highlight",
       .world = kLight,
       .setting = "a passage opening (the pantry door)",
       .strikes = {{.x = 842, .y = 385, .rect = tessel::EmissionRect{-58, -150, 58, 150}, .rate = 136}},
       .momentsMs = {500, 1500, 3000}},
      {.preset = "playing_card",
       .world = kLight,
       .setting = "cards flying from the trick hat when the wand misses",
       .strikes = {{.x = 736, .y = 350}},
       .momentsMs = {300, 700, 1300}},
      {.preset = "popcorn",
       .world = kLight,
       .setting = "popcorn thrown up from a hot pan",
       .strikes = {{.x = 720, .y = 410}},
       .momentsMs = {300, 700, 1500}},
      {.preset = "rain",
       .world = kAbandoned,
       .setting = "rain in the night, struck twice as the opening does",
       .strikes = {{.x = 256, .y = 200}, {.x = 768, .y = 200}},
       .momentsMs = {300, 700, 1500},
       .focus = engine::Point{512, 384}},
      {.preset = "ray_volume",
       .world = kAbandoned,
       .setting = "moonlight rays falling into the abandoned hall",
       .strikes = {{.x = 512, .y = 256}},
       .momentsMs = {3000, 8000, 15000}},
      {.preset = "soap_bubble",
       .world = kLight,
       .setting = "soap bubbles rising from the souvenir wagon's bubble pipe",
       .strikes = {{.x = 490, .y = 665, .rotation = -80}},
       .momentsMs = {1000, 3000, 6000},
       .focus = engine::Point{400, 560}},
      {.preset = "tube_steam",
       .world = kAbandoned,
       .setting = "a jet of steam from the burst pipe of the abandoned kitchen",
       .strikes = {{.x = 220, .y = 575, .rotation = 180}},
       .momentsMs = {500, 1000, 2000}},
      {.preset = "warm_steam",
       .world = kAbandoned,
       .setting = "a puff of warm steam from the kettle on the stove, stopped after 1.5 s",
       .strikes = {{.x = 443, .y = 371}},
       .momentsMs = {500, 1200, 2500},
       .stopMs = 1500},
      {.preset = "window_highlight",
       .world = kLight,
       .setting = "the glint on a quest target",
       .strikes = {{.item = "saucepan_1", .fit = Fit::kInset}},
       .momentsMs = {7500, 8500, 9500}},
  };
}

}  // namespace

// The span refers to the table and owns nothing. It stays valid after the call, since the table
// lives until the program ends.
std::span<const PresetLook> Looks() {
  // A local static is built on the first call, even when that call comes from another file's
  // start-up code, and C++ lets just one thread build it. Being const, the vector never grows, so
  // pointers to its entries keep their targets.
  static const std::vector<PresetLook> looks = MakeLooks();
  return looks;
}

// Returns a pointer into the shared table, which the caller must not delete, or null for an
// unknown name. The name has to match in full and in case: "rain" is found, "Rain" is not.
const PresetLook* FindLook(std::string_view preset) {
  const auto looks = Looks();
  const auto it = std::ranges::find(looks, preset, &PresetLook::preset);
  // Turns the iterator into a plain pointer. The local span goes away here, but the entry it
  // points at belongs to the static table.
  return it == looks.end() ? nullptr : &*it;
}

// The box has to be that of the item the strike names, in the same coordinates as the strike's x
// and y, because its centre is written to them. The rotation is kept for each kind of fit, while
// rect, window and rate depend on the case. In the examples below the box has left 200, top 300,
// width 100 and height 40.
tessel::StrikeParams FittedParams(const StrikeAt& strike, const ItemBox& box) {
  // Starts from the values of the table, so whatever a fit does not replace stays as the entry set
  // it.
  tessel::StrikeParams params{.window = "proxy_interface",
                              .x = strike.x,
                              .y = strike.y,
                              .rotation = strike.rotation,
                              .rect = strike.rect,
                              .rate = strike.rate};
  // Strikes placed by coordinates leave here before the box is read, so its contents do not matter
  // for them.
  if (strike.fit == Fit::kNone) return params;
  const float halfWidth = box.width / 2, halfHeight = box.height / 2;
  // The strike moves to the middle of the item, whatever x and y it had: the example box gives
  // (250, 320).
  params.x = box.left + halfWidth;
  params.y = box.top + halfHeight;
  // Makes a rect centred on the strike's point, as its sides are offsets from there and not canvas
  // coordinates. The arguments are half sizes: around(50, 20) is 100 wide and 40 high.
  const auto around = [](float dx, float dy) { return tessel::EmissionRect{-dx, -dy, dx, dy}; };
  switch (strike.fit) {
    // Already dealt with above. The case is listed so that the switch names this value too and
    // needs no default.
    case Fit::kNone:
      break;
    case Fit::kHint: {
      // The area is a square built on the longer half side, but never less than 64, so a small
      // item still gets a wide ring. The example box has halves of 50 and 20 and gets 64, a square
      // of 128; a box of 300 by 100 gets 150. The window stays "proxy_interface" for this fit.
      const float r = std::max({halfWidth, halfHeight, 64.f});
      params.rect = around(r, r);
      break;
    }
    case Fit::kInset:
      // This fit and the next strike in the window named after the item, in place of the shared
      // one.
      params.window = std::string(strike.item);
      // Pulls the area in by 8 on each side, so the example box gives 84 by 24. The half sizes
      // stay positive only for a box more than 16 wide and high.
      params.rect = around(halfWidth - 8, halfHeight - 8);
      break;
    case Fit::kGrow:
      params.window = std::string(strike.item);
      // Reaches 4 beyond the item on each side: the example box gives 108 by 48.
      params.rect = around(halfWidth + 4, halfHeight + 4);
      // The rate follows the size of the item and replaces the one from the table. It uses the
      // halves before they were grown and equals an eighth of width plus height: (50 + 20) / 4 =
      // 17.5. An item twice as wide and high therefore gets twice the rate, not four times.
      params.rate = (halfWidth + halfHeight) / 4;
      break;
  }
  return params;
}

}  // namespace preset_look
