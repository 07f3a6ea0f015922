#include "playthrough/warnings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace playthrough {
namespace {

// The words of the game's messages about what it looked for and did not find.
constexpr std::array<std::string_view, 16> kMissingMarks = {
    "missing",          "unknown",     "not found",       "dublicate",   "duplicate",
    "there is no",      "is no ",      "not registered",  "cannot load", "no frame",
    "no texture atlas", "no items in", "is in no window", "#####",       "no conversation place",
    "no reward dialog"};

}  // namespace

bool WarnsOfMissing(std::string_view line) {
  std::string lower(line);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(kMissingMarks,
                             [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

}  // namespace playthrough
