#pragma once

// The item-name rules. An item path is a window name, "/" and an item name. An item's type is its name up
// to the first "_" followed by a digit ("coin_3" has type "coin"); its index is the number after it (3).

#include <string>
#include <string_view>

#include "tessel/base/value.h"

namespace tessel {

// The text after the first "/", or the whole path.
std::string GetItem(std::string_view path);
// The text before the first "/", or "".
std::string GetItemWindow(std::string_view path);
// GetItem(path) up to its first "_" followed by a digit; all of it when there is none.
std::string GetItemType(std::string_view path);
// The rest of the whole name after its first "_" followed by a digit, when that rest is a whole number
// written in decimal digits only; else 0. The window part is not removed first.
int GetItemIndex(std::string_view name);

// True only for a non-empty string.
inline bool IsValidItemName(std::string_view name) {
  return !name.empty();
}
inline bool IsValidItemName(const char* name) {
  return name && *name;
}
inline bool IsValidItemName(const std::string& name) {
  return !name.empty();
}
inline bool IsValidItemName(const Value& name) {
  return name.IsString() && !name.AsString().empty();
}

}  // namespace tessel
