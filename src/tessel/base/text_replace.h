#pragma once

// Plain replacement of every occurrence, left to right, as the readers of saved texts and of the string
// table decode their few entity texts.

#include <string>
#include <string_view>

namespace tessel {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tessel
