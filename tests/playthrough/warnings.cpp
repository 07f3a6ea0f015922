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

// An effect taken away after it played out by itself (a hint's sparkle once its item is found) names an
// emitter that has gone: that is the engine's note, not a missing resource.
constexpr std::string_view kPlayedOut = "could not delete emitter";

}  // namespace

bool WarnsOfMissing(std::string_view line) {
  std::string lower(line);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find(kPlayedOut) != std::string::npos) return false;
  return std::ranges::any_of(kMissingMarks,
                             [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

}  // namespace playthrough
