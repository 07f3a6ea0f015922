#pragma once

// How the game strikes each effect preset, for looking at it over one of the sample rooms: the world of
// the scenes that use it, where they strike it and with what rect, rotation and rate, and the moments
// worth seeing. Positions are those of the scenes that strike the preset; over a sample room they land
// on that room's furniture, which is enough to judge the pictures against a real ground.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "tessel/display/effect_attach.h"

namespace preset_look {

enum class World { kLight, kAbandoned };

// How a strike is fitted to an item of the room, as the game's item effects fit theirs.
enum class Fit {
  kNone,   // x, y, rect and rate as written
  kHint,   // at the item's centre, rect +-r, r half its larger side and at least 64
  kInset,  // over the item, its half size less 8 px, the preset's rate
  kGrow,   // over the item, its half size plus 4 px, rate (half width + half height) / 4
};

struct StrikeAt {
  float x = 0, y = 0;
  std::optional<float> rotation;
  std::optional<tessel::EmissionRect> rect;
  std::optional<double> rate;
  std::string_view item;  // the item a fitted strike marks
  Fit fit = Fit::kNone;
};

struct PresetLook {
  std::string_view preset;
  World world;
  std::string_view setting;  // where the game shows it
  std::vector<StrikeAt> strikes;
  std::vector<double> momentsMs;  // after the strikes
  // The strikes are stopped at this moment, as the scene stops them (warm steam).
  std::optional<double> stopMs;
  // The middle of the close view on the contact sheet; the first strike's point when absent.
  std::optional<engine::Point> focus;
};

std::span<const PresetLook> Looks();
const PresetLook* FindLook(std::string_view preset);

// The parameters the game passes for a strike fitted to an item whose box is given.
struct ItemBox {
  float left = 0, top = 0, width = 0, height = 0;
};
tessel::StrikeParams FittedParams(const StrikeAt& strike, const ItemBox& box);

}  // namespace preset_look
