#pragma once

// UTF-8 steps for the text field: the caret moves and deletes whole characters, never half of one.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The start of the character before the offset (0 at the start).
std::size_t PreviousBoundary(std::string_view text, std::size_t offset);
// The end of the character at the offset (the size at the end).
std::size_t NextBoundary(std::string_view text, std::size_t offset);
// The offset itself when it lies between characters, else the start of the character it cuts.
std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t offset);

// The text without broken sequences, overlong forms, surrogates and control characters: what a
// single line may hold.
std::string Sanitized(std::string_view text);

}  // namespace engine::utf8
