#pragma once

// An effect preset as data: its picture, its particle types with their motion and looks, and how Attach
// fits them onto an emitter. The table of all presets is kPresets (preset_table.cpp).

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tessel/particles/particle_type.h"

namespace gfx {

// Where a preset's sheet comes from.
enum class SheetSource {
  kImage,      // a still picture: one frame covering it
  kAnimation,  // an atlas: path + ".png" cut by the frame list of path + ".xml"
  kStar,       // "gfx/colorstar.png" in a light scene, "gfx/darkstar.png" in an abandoned one
};

// How a preset's types are made from its sheet.
enum class TypeSet {
  kOne,          // one type, frame 1 of the sheet
  kOnePerFrame,  // type + k for every frame k, each a sprite of that one frame
  kRandomFaces,  // type + 1 to typeCount, each a sprite of one frame drawn at load
  kWholeAtlas,   // one type, a sprite playing every frame for ever
};

// How Attach chooses each attachment's rate per second.
enum class RateRule {
  kFixed,       // rates[i] for type i (one value: for all)
  kStrikeRate,  // the strike's rate when given, else rates[0]
  kDrawnBurst,  // 0.2 + a random share of 0.4, drawn at each attach
  kDrawnGlint,  // 0.13 + n / 200 with n a random whole number 1 to 10, drawn at each attach
};

struct PresetSpec {
  std::string_view name;
  SheetSource source = SheetSource::kImage;
  std::string_view image;  // the picture's path, or the atlas's path without extension
  std::string_view type;   // the type's name, or the stem of numbered ones
  TypeSet types = TypeSet::kOne;
  int typeCount = 1;                        // numbered types that Attach attaches
  double frameTimeMs = 0;                   // of each sprite's sequence
  std::string_view animationKey;            // the sheet is also registered under this key
  tessel::ParticleTypeProperties particle;  // everything but the sheet
  RateRule rateRule = RateRule::kFixed;
  std::vector<double> rates;  // particles per second
  double durationMs = 99999;
  std::optional<bool> loop, autoDestroy;  // none: as the strike made them
  std::optional<float> alpha;             // none: 1
};

// All 39 presets.
std::span<const PresetSpec> Presets();
const PresetSpec* FindPreset(std::string_view name);

}  // namespace gfx
