#pragma once

// The shown text of a label key, as texts and buttons take it.

#include <string>
#include <string_view>

namespace tessel {

// A key that begins with "#" gives the rest unchanged; any other key its localised string.
std::string LocalisedLabel(std::string_view key);

}  // namespace tessel
