#pragma once

// Font faces by name. The platform configuration names the game's faces; the app enters each with its
// file. Two reserved names select the system's regular and bold faces.

#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"

namespace tessel {

inline constexpr std::string_view kSystemFont = "native.systemFont";
inline constexpr std::string_view kSystemFontBold = "native.systemFontBold";

// What the builders take: face, size in design pixels, colour, and a vertical offset added to the text's y.
struct FontSpec {
  std::optional<std::string> face;
  float size = 12;
  engine::Color color;  // white
  float offset = 0;
};

// Enters or replaces a face. The reserved names start out on the Open Sans faces of the system.
void SetFontFile(std::string_view face, std::string file);

// The file of a face. An absent face is the regular system face; an unknown one is reported once and
// falls back to it.
std::string FontFile(const std::optional<std::string>& face);

}  // namespace tessel
