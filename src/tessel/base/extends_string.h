#pragma once

// String helpers. White space is space, tab, line feed, vertical tab, form feed and carriage return.
// trim and crop give views into s, so s must outlive what they give.

#include <cstddef>
#include <string_view>

namespace tessel::string {

// s without leading and trailing white space.
std::string_view trim(std::string_view s);
bool startswith(std::string_view s, std::string_view prefix);
bool endswith(std::string_view s, std::string_view suffix);
// The first n UTF-8 characters of s (a byte that is no continuation byte starts a character).
std::string_view crop(std::string_view s, std::size_t n);
// The number of non-overlapping occurrences of sub in s; 0 for an empty sub.
std::size_t csub(std::string_view s, std::string_view sub);

}  // namespace tessel::string
